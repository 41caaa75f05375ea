/*
 * Measures how long the player was away, offers the coins earned meanwhile and pays them plainly,
 * after a video or for diamonds. On resume, OnLineCalcData measures the absence and Check opens
 * the welcome window for a long enough one. The window's choice arrives in OnRewardClick, and all
 * three choices end in Pay and AddCoin, the video one through OnPlayAdFinish. On pause, the
 * control restarts a settled offline record and registers the local reminders, which the next
 * resume clears.
 */
#include "game/flow/control/offline/OffLineControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/json/DateTime.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/ApplicationEvent.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/skill/SkillData.h"
#include "game/state/skill/SkillModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/CivilTime.h"
#include "platform/advert/TopScenario.h"
#include "platform/facade/PlatformManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

namespace brumbix {

namespace {

constexpr std::int64_t kTicksPerHour = 3600 * host::kTicksPerSecond;
// Five seconds past noon, so that the reminder never lands on the hour's own tick.
constexpr std::int64_t kNoonTicks = 12 * kTicksPerHour + 5 * host::kTicksPerSecond;

template <class M>
M* Model() {
    return GameEntry::Model().GetModel<M>();
}

// A missing model or skill counts as no bonus. The clamp comes before the cast because a negative
// value would otherwise wrap to a huge unsigned one: -1 would become 4294967295.
std::uint32_t SkillBonus(ESkillType type) {
    const SkillModel* skills = Model<SkillModel>();
    const SkillData* skill = skills != nullptr ? skills->GetSkillData(type) : nullptr;
    const std::int64_t value = skill != nullptr ? skill->GetProduce() : 0;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, UINT32_MAX));
}

std::uint64_t Speed() {
    const GameModel* game = Model<GameModel>();
    return game != nullptr ? game->CoinProduceSpeed() : 0;
}

} // namespace

void OffLineControl::OnInit() {
    m_GetReward = false;
}

// Measures the absence before the game starts but opens no window; the span waits in
// m_TimeSinceLastTime until Check is called.
void OffLineControl::OnEnter() {
    OnLineCalcData();
    EventManager& events = GameEntry::Event();
    events.Subscribe(ApplicationEvent::ApplicationPause,
                     EventHandler::Of<&OffLineControl::OnApplicationPause>(this));
    events.Subscribe(UIEvent::ClickRewardOffLine, EventHandler::Of<&OffLineControl::OnRewardClick>(this));
    events.Subscribe(EventID::RefreshOffineProduce,
                     EventHandler::Of<&OffLineControl::OnRefreshSkill_Produce>(this));
    events.Subscribe(EventID::RefreshOffineTime,
                     EventHandler::Of<&OffLineControl::OnRefreshSkill_Time>(this));
    events.Subscribe(EventID::PlayAdvertFinish, EventHandler::Of<&OffLineControl::OnPlayAdFinish>(this));
    m_Exited = false;
}

void OffLineControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(ApplicationEvent::ApplicationPause,
                       EventHandler::Of<&OffLineControl::OnApplicationPause>(this));
    events.Unsubscribe(UIEvent::ClickRewardOffLine, EventHandler::Of<&OffLineControl::OnRewardClick>(this));
    events.Unsubscribe(EventID::RefreshOffineProduce,
                       EventHandler::Of<&OffLineControl::OnRefreshSkill_Produce>(this));
    events.Unsubscribe(EventID::RefreshOffineTime,
                       EventHandler::Of<&OffLineControl::OnRefreshSkill_Time>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish, EventHandler::Of<&OffLineControl::OnPlayAdFinish>(this));
    m_Exited = true;
}

// Hands the current skill bonuses to OffLineModel. It runs before each measurement and again when
// either offline skill changes, so the model does not go on with old values.
void OffLineControl::RefreshOffLineData() {
    const std::uint32_t rate = SkillBonus(ESkillType::OffLineProduce);
    const std::uint32_t time = SkillBonus(ESkillType::OffLineTime);
    GameEntry::Logger().Info("OffLineProduce : {0}", rate);
    GameEntry::Logger().Info("OffLineTime : {0}", time);
    if (OffLineModel* offLine = Model<OffLineModel>()) {
        offLine->RefreshOffLineData(rate, time);
    }
}

void OffLineControl::OnLineCalcData() {
    RefreshOffLineData();
    OffLineModel* offLine = Model<OffLineModel>();
    // Ticks are cut down to whole seconds, so 95.9 seconds count as 95. Without a model the
    // absence is 0.
    m_TimeSinceLastTime = offLine != nullptr ? offLine->GetOffLineSpan() / host::kTicksPerSecond : 0;
    GameEntry::Logger().Info("OffLine : {0}", m_TimeSinceLastTime);
    if (AccountModel* account = Model<AccountModel>()) {
        account->OnlineCalcOutTime(m_TimeSinceLastTime);
    }
}

// Needs a span measured by OnLineCalcData. A span under the minimum opens nothing. A longer one is
// set to 0 once the window has been asked for, so the same absence is not offered again by a later
// call.
void OffLineControl::Check() {
    if (m_TimeSinceLastTime < kMinSeconds) {
        return;
    }
    WindowSeams::Get().OpenWindow("UIWelcomBackWindow", nullptr);
    m_GetReward = true;
    m_TimeSinceLastTime = 0;
}

// The reward uses the production speed at the moment of payment, not the one at the time of
// leaving. Without a model the amount is 0, yet AddCoin still runs and shows its toast.
void OffLineControl::Pay(OffLineModel::RewardType type) {
    OffLineModel* offLine = Model<OffLineModel>();
    AddCoin(offLine != nullptr ? offLine->GetRewardNum(Speed(), type) : 0);
    m_GetReward = false;
}

void OffLineControl::RewardDefault() {
    Pay(OffLineModel::RewardType::Default);
}

void OffLineControl::RewardVideo() {
    // Starts the video and pays nothing yet. The -1 fills the number slot of the event, as there
    // is no item to name, and OnPlayAdFinish does not read it.
    GameEntry::Event().Fire(this, EventID::PlayAdvertStart, -1, std::string(TopScenario::OffLineReward));
}

void OffLineControl::RewardDiamond() {
    AccountModel* account = Model<AccountModel>();
    const std::uint64_t cost = GameEntry::Table().Define().GetUInt64(kDefineDiamondCost);
    // The window checks first, but the charge is ours: a short balance is never taken below zero.
    if (account == nullptr || account->GetCurrentDiamond() < cost) {
        // LogicErrorControl turns this event into a toast. The offline record stays unrewarded, so
        // the reward is not lost by a refused diamond payment.
        GameEntry::Event().Fire(this, UIEvent::LogicError, LogicError::DiamondNotEnough);
        return;
    }
    Pay(OffLineModel::RewardType::Diamond);
    account->AddDiamondCost(cost);
}

// Marking the record as rewarded is what allows the next pause to restart it; see
// OnApplicationPause. The coins go to the account before the toast names them.
void OffLineControl::AddCoin(std::uint64_t coins) {
    if (OffLineModel* offLine = Model<OffLineModel>(); offLine != nullptr && offLine->GetOffLineData()) {
        offLine->GetOffLineData()->SetRewarded();
    }
    if (AccountModel* account = Model<AccountModel>()) {
        account->AddCoinProduce(static_cast<double>(coins));
    }
    const std::string amount = Utility::Common::FormatNumber(static_cast<double>(coins));
    WindowSeams::Get().ShowToast("<color=#FFB400FF>" +
                                 GameEntry::Table().Language().GetString(kTextReward, amount) + "</color>");
}

// Returns the milliseconds from now to a reminder at 12:00:05. Leaving at 10:00 for 2 hours means
// a return at 12:00:00, still before that time, so the delay is 2 h 5 s, or 7205000 ms. Leaving at
// 11:00 for 2 hours means 13:00, so the reminder moves to the next day: 25 h 5 s, or 90005000 ms.
std::int64_t OffLineControl::NoonReminderDelayMs(std::int64_t nowTicks, std::int64_t awaySeconds) {
    const std::int64_t back = nowTicks + awaySeconds * host::kTicksPerSecond;
    // Taking off the remainder of a day leaves midnight of that day, to which the noon offset can
    // be added.
    const std::int64_t backDay = back - back % host::kTicksPerDay;
    const std::int64_t nowDay = nowTicks - nowTicks % host::kTicksPerDay;
    // Before the reminder's own time on the day of return (10:00 + 2 h still makes that day's), else the
    // next day's.
    const std::int64_t target = back % host::kTicksPerDay < kNoonTicks
                                    ? backDay + kNoonTicks
                                    : nowDay + host::kTicksPerDay + kNoonTicks;
    return (target - nowTicks) / host::kTicksPerMillisecond;
}

void OffLineControl::RegistOffLineNotifaction() {
    // Reminders are an extra: a standard exception from the table reads or the platform calls is
    // logged here, so it does not escape into the pause handler.
    try {
        const Language_TableLoader& language = GameEntry::Table().Language();
        const std::string title = language.GetString(kTextNoticeTitle);
        const std::string content = language.GetString(kTextNoticeContent);
        const std::int64_t seconds = GameEntry::Table().Define().GetUInit32(kDefineMaxSeconds);
        PlatformManager& platform = PlatformManager::GetInstance();
        // The first reminder comes when the configured maximum time has passed. The product is
        // formed in 64 bits and capped before the cast to int: 3000000 seconds would be 3000000000
        // ms, above the int limit of 2147483647, which is a little under 25 days.
        platform.SetNotifaction(0, static_cast<int>(std::min<std::int64_t>(seconds * 1000, INT32_MAX)), title,
                                {}, content);
        // The repeating noon reminder is worked out for the end of that same maximum time, and it
        // uses number 1 so that it stays apart from the first one.
        const std::int64_t delay = NoonReminderDelayMs(DateTime::Now().Ticks(), seconds);
        if (delay >= 1) {
            platform.SetRepeatingNotifaction(1, static_cast<int>(std::min<std::int64_t>(delay, INT32_MAX)),
                                             title, {}, content);
        }
    } catch (const std::exception& failure) {
        GameEntry::Logger().Error("注册本地推送错误:{0}", failure.what());
    }
}

// One event serves both directions, told apart by its bool. Without OffLineModel neither direction
// does anything, so no reminders are set or cleared either.
void OffLineControl::OnApplicationPause(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) != typeid(EventData<bool>)) {
        return;
    }
    const bool paused = static_cast<const EventData<bool>&>(e).Data;
    GameEntry::Logger().Info("OffLineControl.OnApplicationPause : {0}", paused);
    OffLineModel* offLine = Model<OffLineModel>();
    if (offLine == nullptr) {
        return;
    }
    if (paused) {
        OffLineData* data = offLine->GetOffLineData();
        // A record whose reward is still unclaimed is left as it is; restarting it would throw
        // away the time already earned. Reminders are registered in either case.
        if (offLine->CanAppPauseSaveOfflineInfo() && data != nullptr && data->Rewarded()) {
            data->Restart();
        }
        RegistOffLineNotifaction();
        return;
    }
    PlatformManager::GetInstance().ClearAllNotifaction();
    if (offLine->CanAppPauseSaveOfflineInfo()) {
        // The span must be measured before Check reads it; in the other order Check would judge a
        // value from an earlier absence.
        OnLineCalcData();
        Check();
    }
    // Reset at the end of a resume, after the model has been asked whether this pause counts as an
    // absence.
    offLine->isAdvert = false;
}

void OffLineControl::OnRewardClick(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) != typeid(EventData<OffLineModel::RewardType>)) {
        return;
    }
    switch (static_cast<const EventData<OffLineModel::RewardType>&>(e).Data) {
    case OffLineModel::RewardType::Default:
        RewardDefault();
        break;
    case OffLineModel::RewardType::Video:
        RewardVideo();
        break;
    case OffLineModel::RewardType::Diamond:
        RewardDiamond();
        break;
    }
}

// The model is refreshed before the UI event goes out, so listeners that read it find the new
// rate. The event's number is passed on unchanged.
void OffLineControl::OnRefreshSkill_Produce(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) == typeid(EventData<int>)) {
        RefreshOffLineData();
        GameEntry::Event().Fire(this, UIEvent::RefreshOffineProduce,
                                static_cast<const EventData<int>&>(e).Data);
    }
}

// The same order for the time skill: new values into the model first, then the notice to the UI.
void OffLineControl::OnRefreshSkill_Time(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) == typeid(EventData<int>)) {
        RefreshOffLineData();
        GameEntry::Event().Fire(this, UIEvent::RefreshOffineTime, static_cast<const EventData<int>&>(e).Data);
    }
}

void OffLineControl::OnPlayAdFinish(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) != typeid(EventData<ObjectRef, int>)) {
        GameEntry::Logger().Error("{0} 事件参数类型", ToEventId(EventID::PlayAdvertFinish));
        return;
    }
    // Videos requested by other controls end here. The requester alone identifies the offline
    // reward, since there is a single kind of video for this control.
    if (!(static_cast<const EventData<ObjectRef, int>&>(e).DataT == ObjectRef(this))) {
        return;
    }
    Pay(OffLineModel::RewardType::Video);
}

} // namespace brumbix
