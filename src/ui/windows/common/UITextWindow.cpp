#include "ui/windows/common/UITextWindow.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "host/HostServices.h"
#include "host/scene/Transform.h"
#include "host/ui/UiSystem.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UITextWindow);

namespace {

void SetShown(host::Image* image, bool shown) {
    if (image != nullptr) {
        image->GetGameObject().SetActive(shown);
    }
}

} // namespace

void UITextWindow::InitWidget() {
    const VexelBridge& bridge = *BaseBridge();
    m_ContentText = BridgeAt(bridge.Texts, 0);
    m_CoinImage = BridgeAt(bridge.Images, 0);
    m_DiamondImage = BridgeAt(bridge.Images, 1);
    m_RootObj = BridgeAt(bridge.ChildObjects, 0);
}

void UITextWindow::DestroyWidget() {
    m_ContentText.Reset();
    m_CoinImage.Reset();
    m_DiamondImage.Reset();
    m_RootObj.Reset();
}

void UITextWindow::OnOpen(ObjectRef userData) {
    ParamData* param = userData.As<ParamData>();
    if (param == nullptr) {
        GameEntry::UI().CloseWindowInstance(this);
        return;
    }
    SetShown(m_CoinImage.Get(), param->MoneyType == EMoneyType::Coin);
    SetShown(m_DiamondImage.Get(), param->MoneyType == EMoneyType::Diamond);
    if (host::GameObject* root = m_RootObj.Get(); root != nullptr && GetTransform() != nullptr) {
        // A window just made or moved under its layer is placed by the next layout, which would also put
        // the group back at its anchors: lay out first, so that the move below is read as one.
        GameEntry::Host().Ui().EnsureLayout();
        root->GetTransform().SetLocalPosition(GetTransform()->InverseTransformPoint(param->m_Source));
    }
    Utility::VexelAPI::SetText(m_ContentText.Get(), param->m_Content);
    ReferencePool::Release(param);
}

void UITextWindow::OnPlayTweenFinish(host::GameObject*) {
    GameEntry::UI().CloseWindowInstance(this);
}

} // namespace brumbix
