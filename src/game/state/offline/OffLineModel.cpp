/*
 * Measures how long the player was away and prices it in coins. The model keeps a bare pointer to
 * its first record and takes it again after each load or update. RefreshOffLineData creates the
 * record if there is none and sets its limits, SaveData restarts the period once its reward is
 * taken, and GetRewardNum turns the span into an amount.
 */
#include "game/state/offline/OffLineModel.h"

#include "framework/core/json/JsonUtils.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/account/AccountModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/table/DefineTable.h"
#include "host/CivilTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, OffLineModel);

namespace {

constexpr std::int32_t kVideoPercentDefine = 7;
constexpr std::int32_t kDiamondPercentDefine = 8;
constexpr std::int32_t kBaseTimeDefine = 16;
constexpr std::int32_t kBaseRateDefine = 17;
constexpr std::int32_t kRateDefine = 36;
constexpr std::int32_t kMaxTimeDefine = 37;

// Values below 0 become 0 and values above the type's maximum become that maximum, where a bare
// cast would wrap.
std::uint32_t ClampToUInt32(std::int64_t value) {
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

void OffLineModel::OnInitData(std::string_view jsonStr) {
    ModelBaseInt<OffLineData>::OnInitData(jsonStr);
    m_OffLineData = nullptr;
    // Dropping the cached time makes the next GetOffLineSpan measure the newly loaded record
    // against the current clock.
    m_SpanNow.reset();
    TakeFirstRecord();
}

void OffLineModel::OnUpdateData(std::string_view jsonStr) {
    ModelBaseInt<OffLineData>::OnUpdateData(jsonStr);
    TakeFirstRecord();
}

void OffLineModel::OnDeInit() {
    m_OffLineData = nullptr;
    m_SpanNow.reset();
    ModelBaseInt<OffLineData>::OnDeInit();
}

void OffLineModel::TakeFirstRecord() {
    const std::vector<OffLineData*> all = GetAll();
    m_OffLineData = all.empty() ? nullptr : all.front();
}

void OffLineModel::RefreshOffLineData(std::uint32_t rateAdd, std::uint32_t timeAdd) {
    const Define_TableLoader& define = GameEntry::Table().Define();
    if (m_OffLineData == nullptr) {
        // The first period starts already rewarded, so the first pause starts it afresh.
        const Pooled<OffLineData> fresh = AcquirePooled<OffLineData>();
        fresh->SetRewarded();
        GameEntry::Model().UpdateModelData(ModuleType(), Utility::JsonUtils::ToJson(fresh->ToJsonData()));
    }
    if (m_OffLineData == nullptr) {
        return;
    }
    // A table value of 5 with a rateAdd of 50 gives 550. The sum is 64-bit, so it cannot overflow
    // before it is clamped.
    const std::int64_t rate =
        static_cast<std::int64_t>(rateAdd) + static_cast<std::int64_t>(define.GetInt(kBaseRateDefine)) * 100;
    // The remainder by a day keeps the time of day and drops the date: 02:00:00 becomes 7200
    // seconds. With a timeAdd of 600 the limit is 7800.
    const std::int64_t baseTime =
        define.GetDateTime(kBaseTimeDefine) % host::kTicksPerDay / host::kTicksPerSecond;
    m_OffLineData->SetLimits(ClampToUInt32(static_cast<std::int64_t>(timeAdd) + baseTime),
                             ClampToUInt32(rate));
}

std::int64_t OffLineModel::GetOffLineSpan() {
    // The clock is read once and kept until the next load or de-initialisation, so repeated calls
    // measure to the same moment and the reward types are priced on one span.
    if (!m_SpanNow) {
        m_SpanNow = DateTime::Now();
    }
    // A start at or after now, as when the device clock was set back, counts as no time instead of
    // a negative span.
    if (m_OffLineData == nullptr || *m_SpanNow <= m_OffLineData->LastOffLineTime()) {
        return 0;
    }
    return m_SpanNow->Ticks() - m_OffLineData->LastOffLineTime().Ticks();
}

std::uint32_t OffLineModel::GetMax_OffLineTime() const {
    return m_OffLineData != nullptr ? GameEntry::Table().Define().GetUInit32(kMaxTimeDefine) : 0;
}

float OffLineModel::GetMax_OffLineRate() const {
    return m_OffLineData != nullptr ? GameEntry::Table().Define().GetFloat(kRateDefine) : 0.0f;
}

std::uint64_t OffLineModel::GetRewardNum(std::uint64_t coinsPerSecond, RewardType type) {
    std::int32_t percent = 100;
    if (type == RewardType::Diamond) {
        percent = GameEntry::Table().Define().GetInt(kDiamondPercentDefine);
    } else if (type == RewardType::Video) {
        percent = GameEntry::Table().Define().GetInt(kVideoPercentDefine);
    }
    const auto seconds = static_cast<std::uint64_t>(GetOffLineSpan() / host::kTicksPerSecond);
    // Whole seconds count, up to the table's maximum. At rate 50, with 3600 seconds and 10 coins
    // per second, the steps below run 180000, 1800000, 18000, and a percent of 200 makes it 36000.
    const std::uint64_t counted = std::min<std::uint64_t>(seconds, GetMax_OffLineTime());
    // Single precision, left to right, as the amounts have always been priced.
    float reward = GetMax_OffLineRate();
    reward = reward * static_cast<float>(counted);
    reward = reward * static_cast<float>(coinsPerSecond);
    reward = reward / 100.0f;
    reward = reward * static_cast<float>(percent);
    reward = reward / 100.0f;
    // The nearest integer, a half to the even neighbour.
    return Saturate::ToUInt64(static_cast<double>(std::nearbyint(reward)));
}

bool OffLineModel::CanAppPauseSaveOfflineInfo() const {
    ModelManager& models = GameEntry::Model();
    const AccountModel* account = models.GetModel<AccountModel>();
    if (account == nullptr || account->GetAccountData() == nullptr || isAdvert ||
        !account->GetAccountData()->IsFinishGuide()) {
        return false;
    }
    GuideModel* guide = models.GetModel<GuideModel>();
    // Without a guide model nothing more blocks the save; with one, a due step other than a weak
    // one does.
    return guide == nullptr || !guide->IsHaveForceGuide();
}

void OffLineModel::SaveData(bool refreshTime) {
    if (m_OffLineData == nullptr) {
        return;
    }
    // An untaken reward keeps its start: paused at 10:00 and again at 10:05 without claiming, the
    // period still counts from 10:00.
    if (refreshTime && m_OffLineData->Rewarded()) {
        m_OffLineData->Restart();
    }
    SaveData(m_OffLineData);
    GameEntry::Logger().Info("SetOffLineTime : " + Utility::JsonUtils::ToJson(m_OffLineData->ToJsonData()));
}

} // namespace brumbix
