#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/prestige/PrestigeData.h"

#include <string>
#include <string_view>

namespace brumbix {

// The prestige records (module Prestige) and the lasting production multiplier they sum to. They are
// the only progress a prestige keeps; a reset keeps none.
class PrestigeModel final : public ModelBaseInt<PrestigeData> {
public:
    EModuleType ModuleType() const override { return EModuleType::Prestige; }

    void OnInitData(std::string_view jsonStr) override;

    // 1 plus every record's value; computed on first use after loading and kept.
    double GetPrestigeValueTotal();
    // What a prestige made now would earn, from the parts unlocked now.
    double GetPrestigeValueThisTime() const;
    std::int32_t GetPrestigeCountEver() const { return static_cast<std::int32_t>(GetAll().size()); }

    // A prestige adds this prestige's record and keeps every record; a reset keeps nothing.
    std::string GetBackup(EBackupType eType) override;
    void RestoreFromBackup(std::string_view jsonStr) override;

private:
    double m_ValueTotal = -1.0;
};

} // namespace brumbix
