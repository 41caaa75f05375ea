#include "framework/services/ui/UIDrawOrder.h"

#include "host/scene/GameObject.h"
#include "host/ui/Canvas.h"

namespace brumbix {

bool SetDrawOrder(host::GameObject& layer, int order) {
    auto* canvas = layer.GetComponent<host::Canvas>();
    if (canvas == nullptr) {
        return false;
    }
    // A canvas inside the root's draws with it unless it sorts on its own.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return true;
}

} // namespace brumbix
