#include "ui/windows/common/UITextWindow.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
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

const WidgetTable<UITextWindow>& UITextWindow::Widgets() {
    using W = WidgetTable<UITextWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UITextWindow::m_ContentText>(0),
        W::Bind<BridgeList::Images, &UITextWindow::m_CoinImage>(0),
        W::Bind<BridgeList::Images, &UITextWindow::m_DiamondImage>(1),
        W::Bind<BridgeList::ChildObjects, &UITextWindow::m_RootObj>(0),
    };
    return table;
}

void UITextWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UITextWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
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
