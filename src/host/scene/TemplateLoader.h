#pragma once

#include "host/Result.h"
#include "host/scene/Template.h"

#include <memory>
#include <string>
#include <string_view>

namespace brumbix::host {

// The template format: UTF-8 JSON holding one object, the root, of this shape (every key but "name"
// may be left out; any other key is an error):
//
//   {
//     "name": "Panel",
//     "active": true,             own active flag (default true)
//     "layer": 0, "tag": "",
//     "position": [0, 0, 0],      local position
//     "rotation": [0, 0, 0],      local Euler angles in degrees (z, then x, then y)
//     "scale": [1, 1, 1],         local scale
//     "rect": {                   present: the object has a rect transform
//       "stretch": false,         true: anchors (0,0) and (1,1), no offsets (applied before the rest)
//       "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//       "anchoredPosition": [0, 0], "sizeDelta": [100, 100],
//       "offsetMin": [0, 0], "offsetMax": [0, 0]     applied last, each moving one corner
//     },
//     "components": [ { "type": "TypeName", ...settings the type reads } ],
//     "children": [ objects of this same shape, in sibling order ]
//   }
//
// Component types come from ComponentRegistry; their own keys are read by their ReadSettings.
// A failure is one line naming the asset, where in it, and what is wrong.
using TemplateLoad = Result<std::unique_ptr<Template>>;

// Builds the template from the file's bytes; never throws, whatever the bytes.
[[nodiscard]] TemplateLoad LoadTemplate(std::string_view assetName, std::string_view bytes);

} // namespace brumbix::host
