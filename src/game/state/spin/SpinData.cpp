#include "game/state/spin/SpinData.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/DefineTable.h"

#include <algorithm>
#include <limits>

namespace brumbix {
namespace {

constexpr std::int32_t kFreeSpinsDefine = 12;

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void SpinData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_CountRefreshEveryDay = ExtendJsonData::GetInt(jsonData, "CountRefreshEveryDay");
    m_RefreshTime = ExtendJsonData::GetDateTime(jsonData, "RefreshTime");
    m_CountAdd = ExtendJsonData::GetInt(jsonData, "CountAdd");
    m_RewardId = ExtendJsonData::GetInt(jsonData, "RewardId");
    m_SpinCount = ExtendJsonData::GetInt(jsonData, "SpinCount");
}

void SpinData::WriteData(JsonData& jsonData) const {
    jsonData["CountRefreshEveryDay"] = m_CountRefreshEveryDay;
    jsonData["RefreshTime"] = m_RefreshTime;
    jsonData["CountAdd"] = m_CountAdd;
    jsonData["RewardId"] = m_RewardId;
    jsonData["SpinCount"] = m_SpinCount;
}

void SpinData::ClearData() {
    SetId(0);
    m_CountRefreshEveryDay = 0;
    m_RefreshTime = DateTime();
    m_CountAdd = 0;
    m_RewardId = 0;
    m_SpinCount = 0;
}

void SpinData::ReSet() {
    m_CountRefreshEveryDay = GameEntry::Table().Define().GetInt(kFreeSpinsDefine);
    m_RefreshTime = DateTime::Now().Date().AddDays(1);
    Announce();
}

void SpinData::ModifyCountAdd(std::int64_t count) {
    m_CountAdd = ClampToInt32(static_cast<std::int64_t>(m_CountAdd) + count);
    Announce();
}

void SpinData::SpendCount() {
    if (static_cast<std::int64_t>(m_CountRefreshEveryDay) + m_CountAdd < 1) {
        return;
    }
    m_SpinCount = ClampToInt32(static_cast<std::int64_t>(m_SpinCount) + 1);
    if (m_CountRefreshEveryDay > 0) {
        --m_CountRefreshEveryDay;
    } else {
        --m_CountAdd;
    }
    Announce();
}

void SpinData::Announce() {
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshSpinCount);
}

} // namespace brumbix
