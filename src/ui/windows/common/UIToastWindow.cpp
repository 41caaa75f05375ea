/*
 * Shows one of two widget groups according to the toast's type and closes the window by a timer.
 * OnOpen hides both groups, reveals the one asked for, releases the parameter and starts the
 * timer, whose callback is OnTweenFinish. m_TimerId ties these together: it holds the running
 * timer's id, or INT_MIN when there is none, and OnClose uses it to cancel a timer that has not
 * yet run.
 */
#include "ui/windows/common/UIToastWindow.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIToastWindow);

namespace {

void SetShown(host::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

} // namespace

const WidgetTable<UIToastWindow>& UIToastWindow::Widgets() {
    using W = WidgetTable<UIToastWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIToastWindow::m_ContentText>(0),
        W::Bind<BridgeList::Texts, &UIToastWindow::m_CoinText>(1),
        W::Bind<BridgeList::Images, &UIToastWindow::m_CoinImage>(0),
        W::Bind<BridgeList::Images, &UIToastWindow::m_ItemBGImage>(1),
        W::Bind<BridgeList::ChildObjects, &UIToastWindow::m_NormalObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIToastWindow::m_ItemObj>(1),
        W::Bind<BridgeList::TweenAnimations, &UIToastWindow::m_ContentTween>(0),
    };
    return table;
}

void UIToastWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIToastWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIToastWindow::OnOpen(ObjectRef userData) {
    // Everything is hidden first, so nothing from an earlier opening or from the template's saved
    // state shows beside the group chosen below.
    SetShown(m_NormalObj.Get(), false);
    SetShown(m_ItemObj.Get(), false);
    if (host::Image* background = m_ItemBGImage.Get()) {
        background->GetGameObject().SetActive(false);
    }
    if (ParamData* param = userData.As<ParamData>()) {
        switch (param->ToastType) {
        case EToastType::Normal:
            Utility::VexelAPI::SetText(m_ContentText.Get(), param->Content);
            SetShown(m_NormalObj.Get(), true);
            break;
        case EToastType::Money:
            Utility::VexelAPI::SetText(m_CoinText.Get(), param->Content);
            SetShown(m_ItemObj.Get(), true);
            if (host::Image* background = m_ItemBGImage.Get()) {
                background->GetGameObject().SetActive(true);
            }
            break;
        case EToastType::None:
            break;
        }
        ReferencePool::Release(param);
    }
    // Without its parameter it shows nothing, and still goes away in time rather than stand for ever.
    if (m_TimerId != INT_MIN) {
        // Opened again while a timer was still running: the old one would otherwise close the new
        // message early.
        GameEntry::Timer().Remove(m_TimerId);
    }
    m_TimerId = GameEntry::Timer().AddTimer(this, kShowMilliseconds, [this] { OnTweenFinish(); });
}

void UIToastWindow::OnClose() {
    // The callback holds a bare this, so a timer still pending must go when the window is closed
    // by other means.
    if (m_TimerId != INT_MIN) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = INT_MIN;
    }
}

void UIToastWindow::OnTweenFinish() {
    // The timer has already run, so its id is forgotten before closing; OnClose then has nothing
    // to remove.
    m_TimerId = INT_MIN;
    GameEntry::UI().CloseWindowInstance(this);
}

} // namespace brumbix
