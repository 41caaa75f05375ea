#pragma once

#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/ui/Image.h"

#include <climits>

namespace brumbix {

// The busy indicator shown while the window module counts pending loads; it closes itself soon after
// the count is back at 0.
class UILoadingWindow final : public UIWindow {
public:
    static constexpr int kNoTimer = INT_MIN;
    static constexpr unsigned kPollMs = 50;

    UILoadingWindow() = default;

    // The widgets it binds from its bridge.
    static const WidgetTable<UILoadingWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;

    // The poll timer's step.
    void IsClose();

    int TimerId() const { return m_TimerId; }

private:
    int m_TimerId = kNoTimer;
    BoundWidget<host::Image> m_LoadImage;
};

} // namespace brumbix
