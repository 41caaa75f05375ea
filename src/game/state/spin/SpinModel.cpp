/*
 * Holds the player's spin record between loading and shutdown. OnInitData has to run first: it
 * caches the record in m_SpinData, and without that pointer the counts and the delay read 0 and
 * changes are dropped. A passed refresh time is noticed here only during loading; while the game
 * runs, a caller has to invoke RefreshCount itself.
 */
#include "game/state/spin/SpinModel.h"

#include "framework/core/json/JsonUtils.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/core/utility/Saturate.h"
#include "host/CivilTime.h"

#include <algorithm>
#include <limits>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, SpinModel);

void SpinModel::OnInitData(std::string_view jsonStr) {
    ModelBaseInt<SpinData>::OnInitData(jsonStr);
    m_SpinData = FirstRecord();
    if (m_SpinData == nullptr) {
        // The pooled object only supplies default values as JSON. The record to keep is the one
        // the model holds after the update, so it is looked up again.
        const Pooled<SpinData> fresh = AcquirePooled<SpinData>();
        GameEntry::Model().UpdateModelData(ModuleType(), Utility::JsonUtils::ToJson(fresh->ToJsonData()));
        m_SpinData = FirstRecord();
    }
    if (m_SpinData != nullptr && DateTime::Now() >= m_SpinData->RefreshTime()) {
        RefreshCount();
    }
}

void SpinModel::OnDeInit() {
    // Cleared before the base class shuts down, so no method can reach a record through a stale
    // pointer.
    m_SpinData = nullptr;
    ModelBaseInt<SpinData>::OnDeInit();
}

SpinData* SpinModel::FirstRecord() const {
    const std::vector<SpinData*> all = GetAll();
    return all.empty() ? nullptr : all.front();
}

void SpinModel::RefreshCount() {
    if (m_SpinData == nullptr) {
        return;
    }
    m_SpinData->ReSet();
    Save();
}

std::int32_t SpinModel::GetSpinCount() const {
    if (m_SpinData == nullptr) {
        return 0;
    }
    // Saturates, because a sum that wrapped to a negative number would make SpendCount treat a
    // full stock as empty.
    return Saturate::AddInt32(m_SpinData->CountRefreshEveryDay(), m_SpinData->CountAdd());
}

void SpinModel::SpendCount() {
    // This check also covers a missing record, for which the count is 0.
    if (GetSpinCount() > 0) {
        m_SpinData->SpendCount();
        Save();
    }
}

std::uint32_t SpinModel::GetRefreshDelay() const {
    if (m_SpinData == nullptr) {
        return 0;
    }
    const std::int64_t ticks = m_SpinData->RefreshTime().Ticks() - DateTime::Now().Ticks();
    if (ticks <= 0) {
        return 0;
    }
    // Clamped before the cast: a delay beyond 4294967295 ms, about 49.7 days, would otherwise wrap
    // to a short one.
    return static_cast<std::uint32_t>(std::min<std::int64_t>(ticks / host::kTicksPerMillisecond,
                                                             std::numeric_limits<std::uint32_t>::max()));
}

void SpinModel::SetReward(std::int32_t rewardId) {
    if (m_SpinData == nullptr) {
        return;
    }
    m_SpinData->SetRewardId(rewardId);
    Save();
}

void SpinModel::ModifyAddCount(std::int64_t count) {
    if (m_SpinData == nullptr) {
        return;
    }
    m_SpinData->ModifyCountAdd(count);
    Save();
}

} // namespace brumbix
