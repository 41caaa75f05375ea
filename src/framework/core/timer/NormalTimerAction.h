#pragma once

#include "framework/core/timer/TimerBase.h"

#include <cstdint>
#include <functional>

namespace brumbix {

// A timer whose callback takes nothing.
class NormalTimerAction final : public TimerBase {
public:
    void Clear() override;

    std::uint32_t DelayTime = 0;
    std::function<void()> Callback;

protected:
    void OnExecute() override;
};

} // namespace brumbix
