#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/core/pool/ReferencePool.h"

namespace brumbix {

// Which timed offer the energy window shows.
enum class EnergyType : int { Type_Energy = 1, Type_ThreeSpeed = 2 };

// The energy window's open argument. Pooled; the window releases it when it opens.
class EnergyShowParam final : public IReference {
public:
    static EnergyShowParam* GetParam(EnergyType type) {
        EnergyShowParam* param = ReferencePool::Acquire<EnergyShowParam>();
        param->type = type;
        return param;
    }
    void Clear() override { type = EnergyType::Type_Energy; }

    EnergyType type = EnergyType::Type_Energy;
};

} // namespace brumbix
