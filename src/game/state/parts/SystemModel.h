#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/parts/SystemData.h"

#include <cstdint>
#include <vector>

namespace brumbix {

class PartsData;

// The system records of every role (module System).
class SystemModel final : public ModelBaseInt<SystemData> {
public:
    EModuleType ModuleType() const override { return EModuleType::System; }

    // Ids of the role's systems of exactly quality q, in the model's order.
    std::vector<std::int32_t> GetSystemIdsByRoleId(std::int32_t role, EQualityLevel q) const;
    // The part records of the system, by the parts' Sort; ids without a record are skipped; empty when
    // there is no such system.
    std::vector<PartsData*> GetParts(std::int32_t systemId) const;
};

} // namespace brumbix
