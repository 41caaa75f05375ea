#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/core/pool/ReferencePool.h"

#include <cstdint>

namespace brumbix {

// The part list window's open argument: the system to list and the part to scroll to. Pooled; the window
// gives it back when it opens.
class PartListParamData final : public IReference {
public:
    static PartListParamData* GetParam() { return ReferencePool::Acquire<PartListParamData>(); }
    void Init(std::int32_t systemId, std::int32_t partIndex) {
        SystemId = systemId;
        PartIndex = partIndex;
    }
    void Clear() override { Init(0, 0); }

    std::int32_t SystemId = 0;
    std::int32_t PartIndex = 0;
};

} // namespace brumbix
