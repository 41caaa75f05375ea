/*
 * Replaces the window layer with a recorder, so control tests can check which windows and toasts
 * were asked for without any user interface.
 */
#pragma once

#include "game/flow/seam/IWindowSeams.h"
#include "game/flow/seam/WindowSeams.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::test {

// Installed while it lives: records the windows the controls open and the toasts they show.
class SeenWindows final : public IWindowSeams {
public:
    SeenWindows() { WindowSeams::Set(this); }
    // Clears the seam without restoring an earlier one, so just one recorder should be installed
    // at a time.
    ~SeenWindows() override { WindowSeams::Set(nullptr); }
    SeenWindows(const SeenWindows&) = delete;
    SeenWindows& operator=(const SeenWindows&) = delete;

    // Stores a copy of the name, as a string_view does not own its text. The callback is dropped.
    void OpenWindow(std::string_view name, std::function<void()>) override { opened.emplace_back(name); }
    void CloseWindow(std::string_view) override {}
    bool IsUIShow(std::string_view) const override { return false; }
    bool IsShowPop() const override { return false; }
    void CloseLayer(int) override {}
    // Reports completion at once, so a flow that waits for the preload goes on within the same
    // call.
    void PreloadWindow(std::string_view, std::function<void()> done) override { done(); }
    void WarnWithOkOnlyWithoutClose(int, int, std::function<void()>) override {}
    void ShowToast(std::string_view text) override { toasts.emplace_back(text); }

    std::vector<std::string> opened;
    std::vector<std::string> toasts;
};

} // namespace brumbix::test
