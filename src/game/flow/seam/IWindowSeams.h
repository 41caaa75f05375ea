#pragma once

#include "host/scene/Vector3.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace brumbix {

// What the flow needs of the windows, the one thing it cannot reach itself: the window table and manager
// live in the interface layer above it. Windows go by their template name.
class IWindowSeams {
public:
    virtual ~IWindowSeams() = default;

    // onShown runs once the window is shown; a refused open never runs it.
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
    // A toast on the main screen.
    virtual void ShowToast(std::string_view text) = 0;
    // The time-travel result: the seconds travelled and the coins they paid. Nothing without windows.
    virtual void ShowTimeTravelResult(std::uint64_t /*seconds*/, std::uint64_t /*coins*/) {}
    // The OK/Cancel dialog with an empty title; onOk runs when OK is pressed, Cancel does nothing. Without
    // windows nothing is asked, so nothing runs.
    virtual void WarnWithOkAndCancel(const std::string& /*content*/, std::function<void()> /*onOk*/) {}
    // The OK-only dialog without close button and with an empty title.
    virtual void WarnWithOkOnly(const std::string& /*content*/, std::function<void()> /*onOk*/) {}
    // The diamonds-short dialog, whose OK leads to the shop.
    virtual void WarnDiamondNotEnough() {}
    // Shows one item just received; onOk runs when the player has seen it (at once without windows).
    virtual void ShowGetItem(std::int32_t /*itemId*/, std::uint64_t /*count*/, std::function<void()> onOk) {
        if (onOk) {
            onOk();
        }
    }
    // The got-item window announcing a reward that has been paid.
    virtual void OpenGetItemWindow(std::int32_t itemId, std::uint64_t count) {
        (void)itemId;
        (void)count;
    }
    // Flies a reward of a currency (item 1 coins, 2 diamonds) from a world position (a widget's
    // transform Position()) to its balance on the main screen: more icons for more, and the balance
    // shows the count once they arrive. Grant the reward first; this only shows it. Without the main
    // screen nothing flies and the balance is shown at once.
    virtual void FlyReward(int itemId, int count, host::Vector3 from) {
        (void)itemId;
        (void)count;
        (void)from;
    }
};

} // namespace brumbix
