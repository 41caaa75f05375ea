#include "framework/services/ui/UIDrawOrder.h"

#include "host/scene/GameObject.h"

namespace brumbix {

bool SetDrawOrder(host::GameObject& layer, int order) {
    (void)order;
    return layer.GetRectTransform() != nullptr;
}

} // namespace brumbix
