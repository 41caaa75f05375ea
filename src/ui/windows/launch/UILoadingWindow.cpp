#include "ui/windows/launch/UILoadingWindow.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UILoadingWindow);

void UILoadingWindow::InitWidget() {
    UIWindow::InitWidget();
    const VexelBridge* bridge = BaseBridge();
    if (bridge != nullptr && !bridge->Images.empty()) {
        m_LoadImage = bridge->Images[0];
    }
}

void UILoadingWindow::DestroyWidget() {
    m_LoadImage = nullptr;
    UIWindow::DestroyWidget();
}

void UILoadingWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    m_TimerId = GameEntry::Timer().AddTimer(this, kPollMs, 0, [this] { IsClose(); });
}

void UILoadingWindow::IsClose() {
    if (GameEntry::UI().LoadingCount() <= 0) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UILoadingWindow::OnClose() {
    UIWindow::OnClose();
    if (m_TimerId != kNoTimer) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = kNoTimer;
    }
}

} // namespace brumbix
