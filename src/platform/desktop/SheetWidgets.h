#pragma once

#include "host/render/Color.h"
#include "host/scene/Vector2.h"

#include <string>

namespace brumbix {

namespace host {
class GameObject;
class Text;
class World;
} // namespace host

// The pieces the desktop's test sheets (advert, store) are built from, on their own canvas.
namespace SheetWidgets {

// The sheet's root over the whole screen, above every layer (its own canvas at `sortingOrder`), with a
// background that takes every tap not meant for the sheet's own buttons.
host::GameObject& Sheet(host::World& world, const char* name, int sortingOrder, host::Color background);
// A child placed by its anchors, in canvas units (1080 x 1920).
host::GameObject& Child(host::GameObject& parent, const char* name, host::Vector2 anchor,
                        host::Vector2 position, host::Vector2 size);
// A centred label that takes no taps.
host::Text& Label(host::GameObject& object, const std::string& text, int size, host::Color color);

} // namespace SheetWidgets
} // namespace brumbix
