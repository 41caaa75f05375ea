/*
 * Counts the wheel's spins in two stocks, a daily one that a refill replaces and an extra one that
 * the refill leaves alone. Spending draws on the daily stock first. Refill, grant and spending
 * announce themselves by event, while loading, clearing and setting the prize do not.
 */
#include "game/state/spin/SpinData.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/DefineTable.h"

namespace brumbix {
namespace {

constexpr std::int32_t kFreeSpinsDefine = 12;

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
    // Overwrites the count, so unused free spins do not carry over. At 15:30 on a Monday the next
    // refill is set to Tuesday 00:00.
    m_CountRefreshEveryDay = GameEntry::Table().Define().GetInt(kFreeSpinsDefine);
    m_RefreshTime = DateTime::Now().Date().AddDays(1);
    Announce();
}

void SpinData::ModifyCountAdd(std::int64_t count) {
    m_CountAdd = Saturate::AddInt32(m_CountAdd, count);
    Announce();
}

void SpinData::SpendCount() {
    // Summed in 64 bits, since two int32 counts may overflow in 32.
    if (static_cast<std::int64_t>(m_CountRefreshEveryDay) + m_CountAdd < 1) {
        return;
    }
    m_SpinCount = Saturate::AddInt32(m_SpinCount, 1);
    if (m_CountRefreshEveryDay > 0) {
        --m_CountRefreshEveryDay;
    } else {
        // With no free spins left, the test above guarantees at least 1 extra spin: 0 free and 2
        // extra become 0 and 1, and the count cannot drop below 0 here.
        --m_CountAdd;
    }
    Announce();
}

void SpinData::Announce() {
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshSpinCount);
}

} // namespace brumbix
