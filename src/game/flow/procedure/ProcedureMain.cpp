/*
 * Hosts normal play and decides when to leave it for the offline reward. A tutorial already
 * finished on entry leads to the change at once; one that finishes during play starts a long
 * timer, after which a short, restartable timer runs ShowCheck. ShowWelcome events restart that
 * short timer, giving a blocked check another chance. The first entry also compares the stored
 * launch time with today, sends the matching analytics and saves a new time.
 */
#include "game/flow/procedure/ProcedureMain.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/json/DateTime.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/flow/seam/FlowGame.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/config/Constant.h"
#include "game/state/config/ProcedureDefine.h"
#include "game/state/event/UIEvent.h"

#include <charconv>
#include <string>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ProcedureBase, ProcedureMain);

namespace {
// Both delays are in milliseconds: 10 seconds after the tutorial, then 0.8 seconds before the
// check, so the hand-off comes about 10.8 seconds after the tutorial ends at the earliest.
constexpr std::uint32_t kGuideDelayMs = 10000;
constexpr std::uint32_t kShowDelayMs = 800;
constexpr int kNewUser = 1;
constexpr int kReturningUser = 2;
} // namespace

int ProcedureMain::Id() const {
    return ProcedureDefine::HallMain;
}

void ProcedureMain::OnEnter(ObjectRef userData) {
    ProcedureBase::OnEnter(userData);
    m_Entered = true;
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::GuideFinish, EventHandler::Of<&ProcedureMain::OnGuideFinish>(this));
    events.Subscribe(UIEvent::ShowWelcome, EventHandler::Of<&ProcedureMain::OnShowWelcome>(this));
    // Cleared on each entry, so a ShowWelcome event alone cannot cause the hand-off; the guide
    // timer has to run out first.
    m_GuideTickFinish = false;
    if (FlowGame::Get().IsGuideFinish()) {
        FinishGuide(nullptr);
    }
    // The flag starts true and is not set again, so returning from the reward procedures does not
    // repeat the check.
    if (m_FirstLaunch) {
        m_FirstLaunch = false;
        const std::string stored =
            SettingManagerExtend::GetString(GameEntry::Setting(), EGameConfig::FirstLauchTime, "-1");
        // "-1" is both the default and the value ProcedureLaunch writes when there is no account,
        // so either one counts as never started.
        CheckFirstLaunchEvery(stored != "-1");
    }
    FlowGame::Get().LogEvent(FlowAnalytics::EnterMainUI, {});
}

void ProcedureMain::FinishGuide(ObjectRef sender) {
    // The reward procedures lead back to HallMain, where a finished tutorial calls this again. The
    // flag ends that loop after one round.
    if (m_OffLineRewardChecked) {
        return;
    }
    m_OffLineRewardChecked = true;
    if (sender.IsNull()) {
        GameEntry::Procedure().Change(ProcedureDefine::OffLineReward);
        return;
    }
    // The id is reset inside the callback because the timer has run out by then. The tick flag has
    // to be set before the check is scheduled, or ShowCheck would turn it down.
    m_GuideTimerId = GameEntry::Timer().AddTimer(this, kGuideDelayMs, [this] {
        m_GuideTimerId = kNoTimer;
        m_GuideTickFinish = true;
        ScheduleShowCheck();
    });
}

void ProcedureMain::OnShowWelcome(ObjectRef, const GameEventArgs&) {
    ScheduleShowCheck();
}

void ProcedureMain::ScheduleShowCheck() {
    TimerManager& timers = GameEntry::Timer();
    // A new request replaces the waiting one. Requests at 0 and 500 ms therefore give a single
    // check at about 1300 ms, once things have been quiet for the full delay.
    if (m_ShowTimerId != kNoTimer) {
        timers.Remove(m_ShowTimerId);
    }
    m_ShowTimerId = timers.AddTimer(this, kShowDelayMs, [this] {
        m_ShowTimerId = kNoTimer;
        ShowCheck();
    });
}

void ProcedureMain::ShowCheck() {
    // The guide timer may outlive the procedure's stay; the hand-off belongs to an entered procedure.
    if (!m_Entered || !m_GuideTickFinish) {
        return;
    }
    // When the check is blocked here, m_GuideTickFinish stays true, so the next ShowWelcome event
    // can schedule another try.
    if (!Constant::IsVerticalScreen || WindowSeams::Get().IsShowPop() || FlowGame::Get().HasGuideStep()) {
        return;
    }
    // Cleared before the change, so a later check during this stay cannot ask for the hand-off
    // again.
    m_GuideTickFinish = false;
    GameEntry::Procedure().Change(ProcedureDefine::OffLineReward);
}

void ProcedureMain::CheckFirstLaunchEvery(bool startedBefore) {
    LoggerManager& logger = GameEntry::Logger();
    SettingManager& setting = GameEntry::Setting();
    if (!startedBefore) {
        logger.Info("从来没有启动过，默认为新用户");
        FlowGame::Get().LogEvent(FlowAnalytics::NewUser, std::to_string(kNewUser));
    } else {
        logger.Info("已经启动过或者老用户更新");
        const std::string dateStr = SettingManagerExtend::GetString(setting, EGameConfig::FirstLauchTime, "");
        logger.Info("dateStr:{0}", dateStr);
        // An empty stored time differs from "-1": the player has started before but has no date to
        // compare, so the day's events are sent without a date check.
        if (dateStr.empty()) {
            logger.Info("老用户，之前没有设置过，需要上传数据");
        } else {
            logger.Info("已经启动过，需要判断是否是当天第一次启动");
            std::int64_t ticks = 0;
            const char* end = dateStr.data() + dateStr.size();
            const auto [ptr, ec] = std::from_chars(dateStr.data(), end, ticks);
            // The whole string has to be a number. A value such as "123abc" stops before the end
            // and returns, with no events sent and the stored time unchanged.
            if (ec != std::errc() || ptr != end) {
                logger.Info("解析时间戳错误");
                return;
            }
            const DateTime nextDay = DateTime(ticks, DateTimeKind::Local).Date().AddDays(1);
            // A time stored on Monday at 15:00 gives Tuesday 00:00. A start on Monday at 20:00
            // returns here, while one on Tuesday at 08:00 goes on. Exactly midnight still counts
            // as the old day, because the comparison is strict.
            if (!(nextDay < DateTime::Now())) {
                logger.Info("非当天第一次启动");
                return;
            }
            logger.Info("当天首次启动，上传用户数据");
        }
        SendDayEvents();
    }
    // Reached by new players and by the first start of a day. The early returns above skip it, so
    // the stored time stays that of the last start that sent events.
    const std::string now = std::to_string(DateTime::Now().Ticks());
    SettingManagerExtend::SetString(setting, EGameConfig::FirstLauchTime, now);
    logger.Info("上传完数据后，保存的时间戳:{0}", now);
}

void ProcedureMain::SendDayEvents() {
    IFlowGame& game = FlowGame::Get();
    game.LogEvent(FlowAnalytics::NewUser, std::to_string(kReturningUser));
    // The snapshot argument picks the data for each event: 0 for finished roles, 1 for unfinished
    // roles and 2 for skills.
    game.LogEvent(FlowAnalytics::QueryFinishRole, game.HumanLoggerSnapshot(0));
    game.LogEvent(FlowAnalytics::QueryUnFinishRole, game.HumanLoggerSnapshot(1));
    game.LogEvent(FlowAnalytics::QueryAllSkill, game.HumanLoggerSnapshot(2));
}

void ProcedureMain::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::GuideFinish, EventHandler::Of<&ProcedureMain::OnGuideFinish>(this));
    events.Unsubscribe(UIEvent::ShowWelcome, EventHandler::Of<&ProcedureMain::OnShowWelcome>(this));
    // A check still waiting is cancelled and its id reset, so the next stay begins with no pending
    // check.
    if (m_ShowTimerId != kNoTimer) {
        GameEntry::Timer().Remove(m_ShowTimerId);
        m_ShowTimerId = kNoTimer;
    }
    m_Entered = false;
    ProcedureBase::OnExit();
}

} // namespace brumbix
