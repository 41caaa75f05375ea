#pragma once

#include "game/flow/seam/IFlowSeams.h"

namespace brumbix {

// The game's answers to the flow: windows through the window table and manager, the platform facade,
// sounds of the Sound table, and the state models and controls. The offline and daily-login controls and
// the start-of-day snapshots are not part of the game yet: until they are, the flow hears that no such
// offer is waiting.
class GameFlowSeams final : public IFlowSeams {
public:
    void OpenWindow(std::string_view name, std::function<void()> onShown) override;
    void CloseWindow(std::string_view name) override;
    bool IsUIShow(std::string_view name) const override;
    bool IsShowPop() const override;
    void CloseLayer(int layerType) override;
    void PreloadWindow(std::string_view name, std::function<void()> done) override;
    void WarnWithOkOnlyWithoutClose(int titleId, int contentId, std::function<void()> onOk) override;

    void InitAD() override;
    void InitPlatform() override;
    void SDKLogin(std::function<void(const std::string& reply)> callback) override;
    void LogEvent(FlowAnalytics kind, std::string_view value) override;
    std::string DeviceName() const override;

    void PlaySound(int soundId) override;

    void EnterLogicErrorControl() override;
    int AccountCount() override;
    int CurrentRoleRecordId() override;
    void SetCurrentRole(int roleId) override;
    void RegisterUnlock() override;
    int GiftCount() override;
    bool HasLimitTimeGift() override;
    void InitGuideGroup() override;
    bool IsGuideFinish() override;
    bool HasGuideStep() override;
    void EnterLoginControls() override;
    int GetTotalLevel(int roleId) override;
    std::vector<int> GetSystemIdsByRoleId(int roleId) override;

    bool OffLineControlLive() override { return true; }
    void OffLineTakeAndCheck() override {}
    bool OffLineGetReward() override { return false; }
    void EveryDayEnter() override {}
    bool EveryDayGetReward() override { return false; }
    std::string HumanLoggerSnapshot(int) override { return {}; }
};

} // namespace brumbix
