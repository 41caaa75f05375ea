#pragma once

#include "game/flow/seam/IFlowGame.h"

namespace brumbix {

// The game's answers to the flow, straight from the platform facade, the models and the controls.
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
    // The offline control last checked, for identity only.
    const void* m_OffLineChecked = nullptr;
};

} // namespace brumbix
