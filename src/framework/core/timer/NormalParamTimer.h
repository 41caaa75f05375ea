#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/timer/TimerBase.h"

#include <cstdint>
#include <functional>

namespace brumbix {

// A timer that hands the same user data to its callback on every run.
class NormalParamTimer final : public TimerBase {
public:
    void Clear() override;

    std::uint32_t DelayTime = 0;
    ObjectRef UserData;
    std::function<void(ObjectRef)> Callback;

protected:
    void OnExecute() override;
};

} // namespace brumbix
