#pragma once

#include "game/flow/seam/IFlowGame.h"

namespace brumbix {

// The game's answers to the flow, straight from the platform facade, the models and the controls. The
// offline control and the start-of-day snapshots are not part of the game yet: until they are, the flow
// hears that no such offer is waiting, and each says so once at Warning.
class FlowGame final : public IFlowGame {
public:
    // The installed stand-in, else the game's answers.
    static IFlowGame& Get();
    // Not owned; null restores the game's answers.
    static void Set(IFlowGame* game);

    void SDKLogin(std::function<void(const std::string& reply)> callback) override;
    void LogEvent(FlowAnalytics kind, std::string_view value) override;

    int AccountCount() override;
    bool HasLimitTimeGift() override;
    bool IsGuideFinish() override;
    bool HasGuideStep() override;
    int GetTotalLevel(int roleId) override;
    std::vector<int> GetSystemIdsByRoleId(int roleId) override;

    bool OffLineControlLive() override;
    void OffLineTakeAndCheck() override;
    bool OffLineGetReward() override;
    void EveryDayEnter() override;
    bool EveryDayGetReward() override;
    std::string HumanLoggerSnapshot(int kind) override;

private:
    bool m_OffLineWarned = false;
    bool m_SnapshotWarned = false;
};

} // namespace brumbix
