/*
 * Maps a layer value to its enumerator's spelling, which UIManager also gives to the cloned layer
 * objects as their name.
 */
#include "framework/services/ui/LayerType.h"

namespace brumbix {

const char* LayerTypeName(LayerType type) {
    switch (type) {
    case LayerType::None:
        return "None";
    case LayerType::BASELayer:
        return "BASELayer";
    case LayerType::VIEWLayer:
        return "VIEWLayer";
    case LayerType::VIEWGroupLayer:
        return "VIEWGroupLayer";
    case LayerType::AnimationLayer:
        return "AnimationLayer";
    case LayerType::POPLayer:
        return "POPLayer";
    case LayerType::POPGroupLayer:
        return "POPGroupLayer";
    case LayerType::TIPLayer:
        return "TIPLayer";
    case LayerType::GUIDELayer:
        return "GUIDELayer";
    case LayerType::NETLayer:
        return "NETLayer";
    case LayerType::MAX:
        return "MAX";
    case LayerType::TYPE_ITEM:
        return "TYPE_ITEM";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 11.
    return "";
}

} // namespace brumbix
