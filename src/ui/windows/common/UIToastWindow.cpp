#include "ui/windows/common/UIToastWindow.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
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

void UIToastWindow::InitWidget() {
    const VexelBridge& bridge = *BaseBridge();
    m_ContentText = BridgeAt(bridge.Texts, 0);
    m_CoinText = BridgeAt(bridge.Texts, 1);
    m_CoinImage = BridgeAt(bridge.Images, 0);
    m_ItemBGImage = BridgeAt(bridge.Images, 1);
    m_NormalObj = BridgeAt(bridge.ChildObjects, 0);
    m_ItemObj = BridgeAt(bridge.ChildObjects, 1);
    m_ContentTween = BridgeAt(bridge.TweenAnimations, 0);
}

void UIToastWindow::DestroyWidget() {
    m_ContentText.Reset();
    m_CoinText.Reset();
    m_CoinImage.Reset();
    m_ItemBGImage.Reset();
    m_NormalObj.Reset();
    m_ItemObj.Reset();
    m_ContentTween.Reset();
}

void UIToastWindow::OnOpen(ObjectRef userData) {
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
        GameEntry::Timer().Remove(m_TimerId);
    }
    m_TimerId = GameEntry::Timer().AddTimer(this, kShowMilliseconds, [this] { OnTweenFinish(); });
}

void UIToastWindow::OnClose() {
    if (m_TimerId != INT_MIN) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = INT_MIN;
    }
}

void UIToastWindow::OnTweenFinish() {
    m_TimerId = INT_MIN;
    GameEntry::UI().CloseWindowInstance(this);
}

} // namespace brumbix
