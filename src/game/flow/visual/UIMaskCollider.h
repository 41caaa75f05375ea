#pragma once

#include "host/scene/Component.h"
#include "host/ui/PointerTarget.h"

#include <limits>

namespace brumbix {

// A widget that takes presses and releases and does nothing with them, so that what lies under it in
// a template never hears them.
class UIMaskCollider final : public host::CopyableComponent<UIMaskCollider>, public host::PointerTarget {
public:
    std::uint16_t PointerEvents() const override {
        return host::PointerBit(host::PointerEvent::Down) | host::PointerBit(host::PointerEvent::Up);
    }

    // Kept as the widget records them; nothing reads them.
    float startTime = std::numeric_limits<float>::max();
    bool isCloseUI = false;
};

} // namespace brumbix
