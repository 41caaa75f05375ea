/*
 * Works out what a prestige earns from the parts unlocked at that moment and carries the earned
 * records across it as text. GetBackup adds the new record to the held ones and writes them out,
 * and RestoreFromBackup feeds each one back through the model manager. The multiplier summed from
 * the records is cached until the next load.
 */
#include "game/state/prestige/PrestigeModel.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/config/DefaultConfig.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/role/RoleModel.h"
#include "game/state/table/CultureTable.h"

#include <algorithm>
#include <vector>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, PrestigeModel);

void PrestigeModel::OnInitData(std::string_view jsonStr) {
    ModelBaseInt<PrestigeData>::OnInitData(jsonStr);
    // A value below 1 marks the total as not computed, so the next request sums the loaded
    // records.
    m_ValueTotal = -1.0;
}

double PrestigeModel::GetPrestigeValueTotal() {
    if (m_ValueTotal >= 1.0) {
        return m_ValueTotal;
    }
    // Starting from 1 makes the multiplier neutral without records; values of 0.5 and 0.25 give
    // 1.75.
    m_ValueTotal = 1.0;
    for (const PrestigeData* record : GetAll()) {
        m_ValueTotal += record->Value();
    }
    return m_ValueTotal;
}

// Changes nothing, so it can also serve as a preview. It gives 0 when the role or parts model is
// missing.
double PrestigeModel::GetPrestigeValueThisTime() const {
    RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    if (roles == nullptr || parts == nullptr) {
        return 0.0;
    }
    const Culture_TableLoader& culture = GameEntry::Table().Culture();
    double value = 0.0;
    int index = 0;
    for (const RoleData* role : roles->GetAll()) {
        // A later vehicle pays only for the parts built on it: its fixed parts, of every system, open with
        // it or with its quality stage, and counting them paid for a vehicle with nothing built.
        const std::vector<PartsData*> unlocked = parts->GetUnlockPartsByRoleId(role->Id());
        const auto built = static_cast<int>(
            std::count_if(unlocked.begin(), unlocked.end(), [&culture](const PartsData* part) {
                const Tab_Culture* row = culture.Item(part->Id());
                return row != nullptr && !row->PartUnlock().empty() && row->PartUnlock() != "0";
            }));
        // The first role in the model's order is paid in two bands. With limits of 10 and 30, 35
        // unlocked parts give 20 at the first rate and 5 at the second. The lower limit must not
        // exceed the upper one, as std::clamp needs ordered bounds.
        if (index == 0) {
            const auto count = static_cast<int>(unlocked.size());
            value += DefaultConfig::PrestigeValueBaseEveryPart *
                     std::clamp(count - DefaultConfig::PrestigeFilterNum, 0,
                                DefaultConfig::PrestigeFilterNum1 - DefaultConfig::PrestigeFilterNum);
            value += DefaultConfig::PrestigeValueBaseEveryPart1 *
                     std::max(count - DefaultConfig::PrestigeFilterNum1, 0);
        } else {
            value += DefaultConfig::PrestigeValueBaseEveryPart1 * built;
        }
        ++index;
    }
    return value;
}

// Not a plain read: each Prestige call adds a record to this model, so it must run once per
// prestige.
std::string PrestigeModel::GetBackup(EBackupType eType) {
    if (eType != EBackupType::Prestige) {
        return {};
    }
    Pooled<PrestigeData> record = AcquirePooled<PrestigeData>();
    // The count is taken before the record is added, so with records 0 and 1 held the new one gets
    // id 2.
    record->SetId(GetPrestigeCountEver());
    record->SetValue(GetPrestigeValueThisTime());
    Add(std::move(record));
    JsonData texts = JsonData::array();
    // Each record becomes its own JSON text inside the array, the form that RestoreFromBackup
    // splits and passes on one by one.
    for (const PrestigeData* held : GetAll()) {
        texts.push_back(Utility::JsonUtils::ToJson(held->ToJsonData()));
    }
    return Utility::JsonUtils::ToJson(texts);
}

void PrestigeModel::RestoreFromBackup(std::string_view jsonStr) {
    if (jsonStr.empty()) {
        return;
    }
    for (const std::string& text : Utility::JsonUtils::ToObject<std::vector<std::string>>(jsonStr)) {
        GameEntry::Model().UpdateModelData(ModuleType(), text);
    }
}

} // namespace brumbix
