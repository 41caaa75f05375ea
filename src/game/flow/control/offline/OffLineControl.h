#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"
#include "game/state/offline/OffLineModel.h"

#include <cstdint>

namespace brumbix {

class GameEventArgs;

// Pays what the vehicle made while the player was away: measures the absence, opens the welcome-back
// window for 2 s or more and pays the claim the player picks there (plain, after a video, for diamonds).
// On a pause it schedules the reminders; on the return it measures again.
class OffLineControl final : public ControlBase {
public:
    // The shortest absence that is offered a reward, in seconds.
    static constexpr std::int64_t kMinSeconds = 2;
    static constexpr std::int32_t kDefineDiamondCost = 9;
    static constexpr std::int32_t kDefineMaxSeconds = 37;
    static constexpr std::int32_t kTextReward = 409005;
    static constexpr std::int32_t kTextNoticeTitle = 510001;
    static constexpr std::int32_t kTextNoticeContent = 510002;

    // Opens the welcome-back window when the last measured absence is 2 s or more.
    void Check();
    // Hands the offline skills to the offline model.
    void RefreshOffLineData();
    // Measures the absence since the clock was stamped.
    void OnLineCalcData();
    void AddCoin(std::uint64_t coins);
    void RegistOffLineNotifaction();
    // Milliseconds from now (local ticks) to the daily reminder: 12:00:05 on the day the maximum offline
    // time ends, or of the next day when that is already past.
    static std::int64_t NoonReminderDelayMs(std::int64_t nowTicks, std::int64_t awaySeconds);

    void RewardDefault();
    void RewardVideo();
    void RewardDiamond();

    void OnApplicationPause(ObjectRef sender, const GameEventArgs& e);
    void OnRewardClick(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshSkill_Produce(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshSkill_Time(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdFinish(ObjectRef sender, const GameEventArgs& e);

    bool bExited() const { return m_Exited; }
    // The welcome-back window waits for a claim.
    bool GetReward() const { return m_GetReward; }
    std::int64_t TimeSinceLastTime() const { return m_TimeSinceLastTime; }

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void Pay(OffLineModel::RewardType type);

    bool m_Exited = false;
    bool m_GetReward = false;
    std::int64_t m_TimeSinceLastTime = 0;
};

} // namespace brumbix
