#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/doublead/DoubleFromADData.h"

#include <cstdint>
#include <string_view>

namespace brumbix {

// The shop rows that pay double a few times a day (module DoubleFromAD): only shop row 10001, with
// three doubled payouts a day. The shop control spends them; the midnight event refills them.
class DoubleFromADModel final : public ModelBaseInt<DoubleFromADData> {
public:
    static constexpr std::int32_t kDoubleShopId = 10001;
    static constexpr std::int32_t kCountPerDay = 3;

    EModuleType ModuleType() const override { return EModuleType::DoubleFromAD; }

    // Makes record 10001 when it is missing, then runs a reset pass.
    void OnInitData(std::string_view jsonStr) override;

    // A reset pass over every record; each is saved whether or not it changed.
    void ResetOnZero();
    // The doubled payouts left today for row 10001; 0 without its record.
    std::int32_t GetDoubleCount() const;
};

} // namespace brumbix
