/*
 * Keeps one record as the current login day: loading chooses it, Login replaces it once its end
 * has passed, and the reward methods read its running number. That number is turned into a place
 * in the reward cycle by remainder, so the cycle begins again after its last reward. OnInitData
 * has to run before Login, which otherwise finds no current day and counts from 1.
 */
#include "game/state/dayreward/EveryDayRewardModel.h"

#include "framework/core/json/JsonUtils.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/table/RewardTable.h"

#include <algorithm>
#include <limits>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, EveryDayRewardModel);

void EveryDayRewardModel::OnInitData(std::string_view jsonStr) {
    ModelBaseInt<EveryDayRewardData>::OnInitData(jsonStr);
    m_CurrentData = nullptr;
    for (EveryDayRewardData* record : GetAll()) {
        // The latest end wins, so the choice does not depend on the order in which GetAll lists
        // the records.
        if (m_CurrentData == nullptr || record->LoginEndTime() > m_CurrentData->LoginEndTime()) {
            m_CurrentData = record;
        }
    }
    m_RewardMap = GameEntry::Table().Reward().GetEveryDayRewardItems();
}

void EveryDayRewardModel::OnDeInit() {
    m_CurrentData = nullptr;
    m_RewardMap.clear();
    ModelBaseInt<EveryDayRewardData>::OnDeInit();
}

bool EveryDayRewardModel::Login() {
    const DateTime now = DateTime::Now();
    // The end itself still belongs to the day, and a clock set back to an earlier time also stays
    // within it, so neither starts a new one.
    if (m_CurrentData != nullptr && now <= m_CurrentData->LoginEndTime()) {
        return true;
    }
    std::int32_t days = 1;
    if (m_CurrentData != nullptr) {
        days = m_CurrentData->Days() < std::numeric_limits<std::int32_t>::max() ? m_CurrentData->Days() + 1
                                                                                : m_CurrentData->Days();
    }
    // The id is the number of days held; a day set aside unread leaves a gap, so skip ids in use.
    auto id = static_cast<std::int32_t>(GetAll().size());
    while (Get(id) != nullptr) {
        ++id;
    }
    const Pooled<EveryDayRewardData> fresh = AcquirePooled<EveryDayRewardData>();
    fresh->SetId(id);
    fresh->Init(now, days);
    GameEntry::Model().UpdateModelData(ModuleType(), Utility::JsonUtils::ToJson(fresh->ToJsonData()));
    // The pooled record only carried the values in as JSON, so the current day is looked up again
    // by id to point at the model's own record.
    m_CurrentData = Get(id);
    return false;
}

std::int32_t EveryDayRewardModel::GetToday() const {
    const auto n = static_cast<std::int32_t>(m_RewardMap.size());
    if (m_CurrentData == nullptr) {
        return std::max(1, n);
    }
    const std::int32_t d = m_CurrentData->Days();
    // With 7 rewards, day 8 gives 1 and day 7 gives 0, which the next line turns into 7; with no
    // rewards the division is skipped.
    const std::int32_t v = n == 0 ? d : d % n;
    return v != 0 ? std::max(1, v) : std::max(1, n);
}

const ItemInfo* EveryDayRewardModel::GetTodayReward() {
    if (m_CurrentData == nullptr || m_CurrentData->Rewarded()) {
        return nullptr;
    }
    // Marked before the lookup, so a day without a reward in the map is used up too.
    m_CurrentData->SetRewarded();
    SaveData(m_CurrentData);
    const auto it = m_RewardMap.find(GetToday());
    return it != m_RewardMap.end() ? it->second.get() : nullptr;
}

std::map<std::int32_t, ItemInfo> EveryDayRewardModel::GetAllRewardItems() const {
    std::map<std::int32_t, ItemInfo> copy;
    for (const auto& [day, item] : m_RewardMap) {
        copy.emplace(day, ItemInfo().Init(item->ItemId(), item->ItemCount()));
    }
    return copy;
}

} // namespace brumbix
