#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/procedure/ProcedureBase.h"

#include <climits>

namespace brumbix {

// Where the game spends its time. Hands over to the offline reward once per process: at once when the
// tutorial is finished, else after it finishes, when no pop-up is open, the screen is portrait and no
// guide step waits. Its first entry also runs the first-start-of-day check.
class ProcedureMain final : public ProcedureBase {
public:
    static constexpr int kNoTimer = INT_MIN;

    int Id() const override;

    // With no sender (the tutorial was already finished) the hand-off is at once.
    void FinishGuide(ObjectRef sender);
    void OnGuideFinish(ObjectRef sender, const GameEventArgs&) { FinishGuide(sender); }
    void OnShowWelcome(ObjectRef sender, const GameEventArgs& e);
    void CheckFirstLaunchEvery(bool startedBefore);

    bool OffLineRewardChecked() const { return m_OffLineRewardChecked; }
    int ShowTimerId() const { return m_ShowTimerId; }

protected:
    void OnEnter(ObjectRef userData) override;
    void OnExit() override;

private:
    void ScheduleShowCheck();
    void ShowCheck();
    void SendDayEvents();

    bool m_FirstLaunch = true;
    bool m_OffLineRewardChecked = false;
    bool m_GuideTickFinish = false;
    bool m_Entered = false;
    int m_ShowTimerId = kNoTimer;
    int m_GuideTimerId = kNoTimer;
};

} // namespace brumbix
