#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/core/pool/ReferencePool.h"

#include <cstdint>
#include <functional>

namespace brumbix {

// The time-travel result window's open argument: the seconds travelled, the coins they paid and what OK
// runs. Pooled; the window gives it back when it opens.
class TimeTravelShowParam final : public IReference {
public:
    static TimeTravelShowParam* GetParam() { return ReferencePool::Acquire<TimeTravelShowParam>(); }
    void Clear() override {
        time = 0;
        add = 0;
        Ok_action = nullptr;
    }

    std::function<void()> Ok_action;
    std::uint64_t time = 0;
    std::uint64_t add = 0;
};

} // namespace brumbix
