#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// The analytics events the flow sends through the platform facade.
enum class FlowAnalytics { EnterLoadingUI, EnterMainUI, Login, Register, NewUser };

// What the flow needs of the windows, the platform facade, the sound player and the game models, named by
// what it asks. The layers above (the window table, the models, the platform bridge) answer it; windows go
// by their template name so that the flow never reaches into the window table's layer.
class IFlowSeams {
public:
    virtual ~IFlowSeams() = default;

    // Windows. onShown runs once the window is shown; a refused open never runs it.
    virtual void OpenWindow(std::string_view name, std::function<void()> onShown) = 0;
    virtual void CloseWindow(std::string_view name) = 0;
    virtual bool IsUIShow(std::string_view name) const = 0;
    // A window on the POP, POPGroup or TIP layer.
    virtual bool IsShowPop() const = 0;
    virtual void CloseLayer(int layerType) = 0;
    // Loads the window's template and parks a hidden copy; done runs when the load has answered.
    virtual void PreloadWindow(std::string_view name, std::function<void()> done) = 0;
    // The OK-only dialog without close button; onOk runs when OK is pressed.
    virtual void WarnWithOkOnlyWithoutClose(int titleId, int contentId, std::function<void()> onOk) = 0;

    // Platform facade.
    virtual void InitAD() = 0;
    virtual void InitPlatform() = 0;
    virtual void SDKLogin(std::function<void(const std::string& reply)> callback) = 0;
    virtual void LogEvent(FlowAnalytics kind, std::string_view value) = 0;
    virtual std::string DeviceName() const = 0;

    // Sound by Sound-table id.
    virtual void PlaySound(int soundId) = 0;

    // Game models and controls.
    virtual void EnterLogicErrorControl() = 0;
    virtual int AccountCount() = 0;
    // The account's current role id when the role model holds that role, else 0.
    virtual int CurrentRoleRecordId() = 0;
    virtual void SetCurrentRole(int roleId) = 0;
    virtual void RegisterUnlock() = 0;
    virtual int GiftCount() = 0;
    virtual bool HasLimitTimeGift() = 0;
    virtual void InitGuideGroup() = 0;
    virtual bool IsGuideFinish() = 0;
    virtual bool HasGuideStep() = 0;
    // Entered in this order by the login procedure once the game scene is loaded.
    virtual void EnterLoginControls() = 0;
    // The sum of the maximum levels of the role's quality-one parts, and its quality-one systems.
    virtual int GetTotalLevel(int roleId) = 0;
    virtual std::vector<int> GetSystemIdsByRoleId(int roleId) = 0;

    // The offline-reward control: whether the one kept is still live, taking a new one and checking it,
    // and whether its reward is still on offer.
    virtual bool OffLineControlLive() = 0;
    virtual void OffLineTakeAndCheck() = 0;
    virtual bool OffLineGetReward() = 0;
    // The daily-login control: entering it once, and whether its reward is still on offer.
    virtual void EveryDayEnter() = 0;
    virtual bool EveryDayGetReward() = 0;
    // The snapshot strings of the start-of-day analytics.
    virtual std::string HumanLoggerSnapshot(int kind) = 0;
};

} // namespace brumbix
