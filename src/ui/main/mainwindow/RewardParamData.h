#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/core/pool/ReferencePool.h"
#include "host/scene/Vector3.h"

#include <cstdint>
#include <functional>

namespace brumbix {

// The reward fly window's open argument: what flies, how many, from and to which world positions.
// Pooled; the window releases it when it opens.
class RewardParamData final : public IReference {
public:
    static RewardParamData* GetParam() { return ReferencePool::Acquire<RewardParamData>(); }
    void Clear() override {
        ItemId = 0;
        ItemCount = 0;
        fromPos = {};
        toPos = {};
        Arrived = nullptr;
    }

    std::int32_t ItemId = 0;
    std::int32_t ItemCount = 0;
    host::Vector3 fromPos;
    host::Vector3 toPos;
    // Runs once when the icons reach the balance, or when the window closes before they do.
    std::function<void()> Arrived;
};

} // namespace brumbix
