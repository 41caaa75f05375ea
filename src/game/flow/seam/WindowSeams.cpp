/*
 * Keeps the window seams the flow uses and falls back to an object that shows nothing. Get chooses
 * between the two at each call, so installing real seams takes effect for the next caller that
 * asks.
 */
#include "game/flow/seam/WindowSeams.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"

namespace brumbix {

namespace {

void Missing(std::string_view what) {
    if (GameEntry::Exists()) {
        GameEntry::Logger().Error("{0}: nothing answers it", what);
    }
}

class EmptyWindowSeams final : public IWindowSeams {
public:
    // The callback is dropped because the window is never shown; steps chained to it, such as the
    // login scene's first login, do not run.
    void OpenWindow(std::string_view name, std::function<void()>) override { Missing(name); }
    void CloseWindow(std::string_view) override {}
    bool IsUIShow(std::string_view) const override { return false; }
    bool IsShowPop() const override { return false; }
    void CloseLayer(int) override {}
    // Runs done before returning, so callers must be ready for it inside their own call.
    void PreloadWindow(std::string_view, std::function<void()> done) override {
        if (done) {
            done();
        }
    }
    void WarnWithOkOnlyWithoutClose(int, int, std::function<void()>) override { Missing("dialog"); }
    void ShowToast(std::string_view) override {}
    void WarnWithOkAndCancel(const std::string&, std::function<void()>) override { Missing("dialog"); }
    void WarnWithOkOnly(const std::string&, std::function<void()>) override { Missing("dialog"); }
    void WarnDiamondNotEnough() override { Missing("dialog"); }
    void ShowGetItem(std::int32_t, std::uint64_t, std::function<void()>) override {
        Missing("UIGetItemWindow");
    }
};

EmptyWindowSeams s_Empty;
IWindowSeams* s_Seams = nullptr;

} // namespace

IWindowSeams& WindowSeams::Get() {
    return s_Seams != nullptr ? *s_Seams : s_Empty;
}

// Stores the bare pointer, so the installed object must stay alive until it is replaced or null is
// set.
void WindowSeams::Set(IWindowSeams* seams) {
    s_Seams = seams;
}

} // namespace brumbix
