#pragma once

namespace brumbix::host {
class RectTransform;
}

namespace brumbix::Utility {

// Safe shortcuts on widgets: each does nothing when its target is missing.
class VexelAPI final {
public:
    VexelAPI() = delete;

    // Anchors (0,0) and (1,1), offsets 0, anchored position 0: the rectangle covers its parent.
    static void SetFullScreen(host::RectTransform* rectTransform);
    // Keeps its size, anchors both corners at the centre and moves it to (-90000, 0, 0), out of sight.
    static void SetOutScreen(host::RectTransform* rectTransform);
};

} // namespace brumbix::Utility
