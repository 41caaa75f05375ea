#pragma once

#include "host/render/Color.h"
#include "host/scene/Vector2.h"

#include <string>

namespace brumbix {

namespace host {
class GameObject;
class Text;
} // namespace host

// The pieces the desktop's test sheets (advert, store) are built from, on their own canvas.
namespace SheetWidgets {

// A child placed by its anchors, in canvas units (1080 x 1920).
host::GameObject& Child(host::GameObject& parent, const char* name, host::Vector2 anchor,
                        host::Vector2 position, host::Vector2 size);
// A centred label that takes no taps.
host::Text& Label(host::GameObject& object, const std::string& text, int size, host::Color color);

} // namespace SheetWidgets
} // namespace brumbix
