#pragma once

#include "host/Result.h"
#include "host/view3d/Mesh.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace brumbix::host {

// The mesh format: UTF-8 JSON holding one object. Every key may be left out; any other key is an error.
//
//   {
//     "name": "Car01",
//     "vertices": [[x, y, z], ...],        geometry of the first group, named after "name", present when
//     "triangles": [[a, b, c], ...],       any of these four keys is
//     "boxes": [...], "cylinders": [...],
//     "groups": [                          further groups, each with its own geometry; names are unique
//       { "name": "Body",                  (required)
//         "vertices": [[x, y, z], ...],
//         "triangles": [[a, b, c], ...],   indices into this group's own "vertices", clockwise seen
//                                          from outside (x right, y up, z forward)
//         "boxes": [ { "center": [0, 0.5, 0], "size": [2, 1, 4], "rotation": [0, 0, 0] } ],
//         "cylinders": [ { "center": [0, 0, 0], "radius": 0.4, "length": 0.3, "axis": "x",
//                          "sides": 16, "rotation": [0, 0, 0] } ] }
//     ]
//   }
//
// Boxes and cylinders are closed; their corners follow the group's own vertices. "size", "radius" and
// "length" are not negative; "axis" is "x", "y" or "z" (default "y"); "sides" is 3 to 128 (default 16);
// "rotation" is in Euler degrees about the shape's centre.
//
// A failure is one line naming the mesh, where in it, and what is wrong.
using MeshLoad = Result<std::shared_ptr<const Mesh>>;

// Never throws, whatever the input.
[[nodiscard]] MeshLoad ReadMesh(std::string_view assetName, const nlohmann::json& json);
// The same from the file's bytes.
[[nodiscard]] MeshLoad ParseMesh(std::string_view assetName, std::string_view bytes);

} // namespace brumbix::host
