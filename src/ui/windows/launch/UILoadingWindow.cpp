/*
 * Polls the window module's loading count every kPollMs and closes this window once nothing is
 * pending. OnOpen starts the timer, IsClose does the check, and OnClose removes the timer.
 */
#include "ui/windows/launch/UILoadingWindow.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UIManager.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UILoadingWindow);

const WidgetTable<UILoadingWindow>& UILoadingWindow::Widgets() {
    using W = WidgetTable<UILoadingWindow>;
    static const W table{
        W::Bind<BridgeList::Images, &UILoadingWindow::m_LoadImage>(0),
    };
    return table;
}

void UILoadingWindow::InitWidget() {
    UIWindow::InitWidget();
    Widgets().BindAll(*this, BaseBridge());
}

void UILoadingWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
    UIWindow::DestroyWidget();
}

void UILoadingWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    m_TimerId = GameEntry::Timer().AddTimer(this, kPollMs, 0, [this] { IsClose(); });
}

void UILoadingWindow::IsClose() {
    if (GameEntry::UI().LoadingCount() <= 0) {
        // Closes this very instance, not a window looked up by its UIInfo entry.
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UILoadingWindow::OnClose() {
    UIWindow::OnClose();
    // The timer's callback captures this window, so it must not outlive the close.
    if (m_TimerId != kNoTimer) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = kNoTimer;
    }
}

} // namespace brumbix
