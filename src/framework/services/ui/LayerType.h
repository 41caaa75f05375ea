#pragma once

namespace brumbix {

// The window layers; the number is also the layer's draw order, a higher one drawing above a lower one.
enum class LayerType {
    None = 0,
    BASELayer = 1,
    VIEWLayer = 2,
    VIEWGroupLayer = 3,
    AnimationLayer = 4,
    POPLayer = 5,
    POPGroupLayer = 6,
    TIPLayer = 7,
    GUIDELayer = 8,
    NETLayer = 9,
    MAX = 10,
    TYPE_ITEM = 99,
};

// The enum's own name ("BASELayer"), empty for values without one.
const char* LayerTypeName(LayerType type);

} // namespace brumbix
