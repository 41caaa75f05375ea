/*
 * Shows the two name lines of the current role and ties the camera and the screen orientation flag
 * to the time the window is open. OnOpen asks for the full-screen camera and clears the shared
 * vertical flag, and OnClose undoes both. Those two methods have to stay a pair, since the flag
 * and the camera outlive the window. The buttons lead to the main window or copy a text to the
 * clipboard.
 */
#include "ui/windows/zoom/UIZoomWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "game/state/config/Constant.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/table/LanguageTable.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/RawImage.h"
#include "host/ui/Text.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/widget/TextExtend.h"
#include "ui/main/window/UIInfo.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIZoomWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

} // namespace

const WidgetTable<UIZoomWindow>& UIZoomWindow::Widgets() {
    using W = WidgetTable<UIZoomWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIZoomWindow::m_NameText>(0),
        W::Bind<BridgeList::Texts, &UIZoomWindow::m_Name1Text>(1),
        W::Bind<BridgeList::Texts, &UIZoomWindow::m_Name2Text>(2),
        W::Bind<BridgeList::Buttons, &UIZoomWindow::m_ZoomBtn>(0),
        W::Bind<BridgeList::Buttons, &UIZoomWindow::m_ShareBtn>(1),
        W::Bind<BridgeList::RawImages, &UIZoomWindow::m_CarRawImage>(0),
    };
    return table;
}

void UIZoomWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIZoomWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIZoomWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    // This is sent before the role is looked up, so the camera changes even when there is no role
    // to name.
    GameEntry::Event().FireNow(this, UIEvent::CameraScreen, kCameraFullScreen);
    const GameModel* game = GameEntry::Model().GetModel<GameModel>();
    const RoleData* role = game != nullptr ? game->CurrentRole() : nullptr;
    if (role == nullptr) {
        return;
    }
    TextExtend::SetLanguage(m_Name1Text.Get(), role->GetRoleName());
    TextExtend::SetLanguage(m_Name2Text.Get(), role->GetRoleName2());
    // This is shared state, not a member, and it is reached only when a role was found.
    Constant::IsVerticalScreen = false;
}

void UIZoomWindow::OnClose() {
    // The flag is restored without a condition, so an opening that returned early also ends with
    // true. It is set before the event, so code run by that event reads the restored value.
    Constant::IsVerticalScreen = true;
    GameEntry::Event().FireNow(this, UIEvent::CameraScreen, kCameraNormal);
    UIWindow::OnClose();
}

void UIZoomWindow::OnClickZoomBtn() {
    GameEntry::UI().OpenWindow(UIInfo::UIMainWindow);
}

void UIZoomWindow::OnClickShareBtn() {
    // The event is fired before the copy is tried, so it tells of the click and not of a copied
    // text.
    GameEntry::Event().Fire(this, UIEvent::ClickSettingShare);
    const std::string text = GameEntry::Table().Language().GetString(kShareText);
    // The error detail goes to the log and the player sees a toast. The return below keeps the
    // success toast from following the failure toast.
    if (host::Result<void> copied = GameEntry::Host().Shell().SetClipboardText(text); !copied) {
        GameEntry::Logger().Warning("The share text is not copied: {0}", copied.error());
        UIManagerExtend::Toast(kCopyFailedText);
        return;
    }
    UIManagerExtend::Toast(kCopiedText);
}

// A click on anything other than these two buttons is ignored.
void UIZoomWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_ZoomBtn, clicked)) {
        OnClickZoomBtn();
    } else if (Is(m_ShareBtn, clicked)) {
        OnClickShareBtn();
    }
}

} // namespace brumbix
