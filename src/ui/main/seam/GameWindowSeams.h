#pragma once

#include "game/flow/seam/IWindowSeams.h"

namespace brumbix {

// The flow's windows through the window table and manager, and its toasts on the main screen.
class GameWindowSeams final : public IWindowSeams {
public:
    void OpenWindow(std::string_view name, std::function<void()> onShown) override;
    void CloseWindow(std::string_view name) override;
    bool IsUIShow(std::string_view name) const override;
    bool IsShowPop() const override;
    void CloseLayer(int layerType) override;
    void PreloadWindow(std::string_view name, std::function<void()> done) override;
    void WarnWithOkOnlyWithoutClose(int titleId, int contentId, std::function<void()> onOk) override;
    void ShowToast(std::string_view text) override;
    void ShowTimeTravelResult(std::uint64_t seconds, std::uint64_t coins) override;
    void WarnWithOkAndCancel(const std::string& content, std::function<void()> onOk) override;
    void WarnWithOkOnly(const std::string& content, std::function<void()> onOk) override;
    void WarnDiamondNotEnough() override;
    // The got-item window (a toast naming the item where its template is not packed).
    void ShowGetItem(std::int32_t itemId, std::uint64_t count, std::function<void()> onOk) override;
    void OpenGetItemWindow(std::int32_t itemId, std::uint64_t count) override;
    void FlyReward(int itemId, int count, host::Vector3 from) override;

    // False: opening the guide window only answers, as if it were open, and nothing shows.
    void SetGuideShown(bool shown) { m_GuideShown = shown; }

private:
    bool m_GuideShown = true;
};

} // namespace brumbix
