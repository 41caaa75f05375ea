/*
 * Holds the seams the flow talks to and a set of empty answers for when none are installed. Get
 * returns the installed object or the empty one, so callers need no null check. The empty answers
 * describe a game without accounts, gifts or windows, and a login through them fails at once.
 */
#include "game/flow/seam/FlowSeams.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"

namespace brumbix {

namespace {

// The logger is reached through GameEntry, so a call made while no GameEntry exists is dropped
// silently.
void Missing(std::string_view what) {
    if (GameEntry::Exists()) {
        GameEntry::Logger().Error("{0}: nothing answers it", what);
    }
}

// Callbacks are treated in two ways: PreloadWindow and SDKLogin run theirs before returning, while
// OpenWindow and the dialog drop theirs, as nothing was shown or pressed.
class EmptyFlowSeams final : public IFlowSeams {
public:
    void OpenWindow(std::string_view name, std::function<void()>) override { Missing(name); }
    void CloseWindow(std::string_view) override {}
    bool IsUIShow(std::string_view) const override { return false; }
    bool IsShowPop() const override { return false; }
    void CloseLayer(int) override {}
    // Done means the load has answered, not that a window exists, so it runs here too and a caller
    // counting its preloads can finish.
    void PreloadWindow(std::string_view, std::function<void()> done) override {
        if (done) {
            done();
        }
    }
    void WarnWithOkOnlyWithoutClose(int, int, std::function<void()>) override { Missing("dialog"); }
    void InitAD() override {}
    void InitPlatform() override {}
    void SDKLogin(std::function<void(const std::string&)> callback) override {
        if (callback) {
            // The code is text here, which LoginReply::Parse also accepts: it reads 6 and reports
            // a failure.
            callback(R"({"errorCode":"6","errorMessage":"error mPlatform is null!"})");
        }
    }
    void LogEvent(FlowAnalytics, std::string_view) override {}
    std::string DeviceName() const override { return {}; }
    void PlaySound(int) override {}
    void EnterLogicErrorControl() override {}
    int AccountCount() override { return 0; }
    int CurrentRoleRecordId() override { return 0; }
    void SetCurrentRole(int) override {}
    void RegisterUnlock() override {}
    int GiftCount() override { return 0; }
    bool HasLimitTimeGift() override { return false; }
    void InitGuideGroup() override {}
    bool IsGuideFinish() override { return true; }
    bool HasGuideStep() override { return false; }
    void EnterLoginControls() override {}
    int GetTotalLevel(int) override { return 0; }
    std::vector<int> GetSystemIdsByRoleId(int) override { return {}; }
    // Answers true where FlowGame answers false before the first check, so a caller that takes a
    // new control only when none is live takes none.
    bool OffLineControlLive() override { return true; }
    void OffLineTakeAndCheck() override {}
    bool OffLineGetReward() override { return false; }
    void EveryDayEnter() override {}
    bool EveryDayGetReward() override { return false; }
    std::string HumanLoggerSnapshot(int) override { return {}; }
};

EmptyFlowSeams s_Empty;
IFlowSeams* s_Seams = nullptr;

} // namespace

IFlowSeams& FlowSeams::Get() {
    return s_Seams != nullptr ? *s_Seams : s_Empty;
}

// Keeps only the pointer, so the object must outlive its use here; set null before destroying it.
void FlowSeams::Set(IFlowSeams* seams) {
    s_Seams = seams;
}

} // namespace brumbix
