#pragma once

namespace brumbix {

namespace host {
class GameObject;
}

// Sets the draw order of a layer object; false when it carries nothing that orders drawing.
bool SetDrawOrder(host::GameObject& layer, int order);

} // namespace brumbix
