#pragma once

#include <functional>

namespace brumbix {

// What FingerTouch tells its user; any of them may be unset.
struct TouchEvent {
    std::function<void()> OnFingerStart;
    std::function<void()> OnFingerFinish;
    // The drag's step in pixels.
    std::function<void(float)> OnFinger;
    std::function<void()> OnZoomStart;
    std::function<void()> OnZoomFinish;
    // Below 1 the view narrows (fingers spreading), above 1 it widens.
    std::function<void(float)> OnZoomFinger;
};

} // namespace brumbix
