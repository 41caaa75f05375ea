#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/pool/IReference.h"
#include "framework/core/pool/ReferencePool.h"

#include <cstdint>
#include <functional>

namespace brumbix {

// The open argument of the got-item window: the item shown and what its OK runs. Pooled: take it with
// GetParam; the window releases it when it opens.
class GetItemShowParam final : public IReference {
public:
    static GetItemShowParam* GetParam() { return ReferencePool::Acquire<GetItemShowParam>(); }
    static GetItemShowParam* GetParam(std::int32_t itemId, std::uint64_t count) {
        GetItemShowParam* param = GetParam();
        param->info.Init(itemId, count);
        return param;
    }

    void Clear() override {
        Ok_action = nullptr;
        info.Init(0, 0);
    }

    std::function<void()> Ok_action;
    ItemInfo info;
};

} // namespace brumbix
