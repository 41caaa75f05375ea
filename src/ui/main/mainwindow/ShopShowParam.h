#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/core/pool/ReferencePool.h"

namespace brumbix {

// The shop's sections, by number.
enum class EShopType : int {
    Revert = 0,
    Recharge = 1,
    TimeTravel = 2,
    Resources = 3,
    Spin = 4,
    ADForDiamond = 5
};

// The shop window's open argument: the section to scroll to. Pooled; the shop releases it when it opens.
class ShopShowParam final : public IReference {
public:
    static ShopShowParam* GetParam() { return ReferencePool::Acquire<ShopShowParam>(); }
    void Clear() override { type = EShopType::ADForDiamond; }

    EShopType type = EShopType::ADForDiamond;
};

} // namespace brumbix
