/*
 * Draws a role's card and handles taps on its use and unlock buttons. ShowUI sets the picture,
 * names and progress, calls RefreshStatus and starts a timer that repeats it. RefreshStatus turns
 * the role's state into lockType and sets the buttons, marks and wait text through SetUnlockActive
 * or SetLockActive. The timer captures this card, so HideUI, DestroyWidget and a new ShowUI all
 * stop it.
 */
#include "ui/main/panel/UIRoleItemBehaviour.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/role/RoleData.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/SpriteSource.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "ui/main/mainwindow/ProgressText.h"
#include "ui/main/widget/TextExtend.h"
#include "ui/main/window/UIInfo.h"

#include <type_traits>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIRoleItemBehaviour);

namespace {

// Compares by scene object, because a click reports the object while the button is bound as a
// component. An unbound widget matches nothing, not even a null object.
template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

template <class T>
void SetShown(const BoundWidget<T>& widget, bool shown) {
    if (widget) {
        // The choice is made at compile time: a widget bound as a GameObject is switched itself, a
        // component through the object that owns it.
        if constexpr (std::is_same_v<T, host::GameObject>) {
            widget->SetActive(shown);
        } else {
            widget->GetGameObject().SetActive(shown);
        }
    }
}

} // namespace

const WidgetTable<UIRoleItemBehaviour>& UIRoleItemBehaviour::Widgets() {
    using W = WidgetTable<UIRoleItemBehaviour>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIRoleItemBehaviour::m_NameText>(0),
        W::Bind<BridgeList::Texts, &UIRoleItemBehaviour::m_NameSText>(1),
        W::Bind<BridgeList::Texts, &UIRoleItemBehaviour::m_ProgressText>(2),
        W::Bind<BridgeList::Texts, &UIRoleItemBehaviour::m_WaitText>(3),
        W::Bind<BridgeList::Images, &UIRoleItemBehaviour::m_ItemImage>(0),
        W::Bind<BridgeList::Images, &UIRoleItemBehaviour::m_RedDotImage>(1),
        W::Bind<BridgeList::Buttons, &UIRoleItemBehaviour::m_UseBtn>(0),
        W::Bind<BridgeList::Buttons, &UIRoleItemBehaviour::m_UnlockBtn>(1),
        W::Bind<BridgeList::Sliders, &UIRoleItemBehaviour::m_BarSlider>(0),
        W::Bind<BridgeList::ChildObjects, &UIRoleItemBehaviour::m_WorkObj>(0),
        W::Bind<BridgeList::SpriteAtlas, &UIRoleItemBehaviour::m_CarAtlas>(0),
    };
    return table;
}

void UIRoleItemBehaviour::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIRoleItemBehaviour::DestroyWidget() {
    // The timer must stop before the widgets are reset, since its callback would otherwise run on
    // an unbound or destroyed card.
    StopTimer();
    Widgets().ResetAll(*this);
}

host::GameObject* UIRoleItemBehaviour::UseButton() const {
    return m_UseBtn ? &m_UseBtn->GetGameObject() : nullptr;
}

host::GameObject* UIRoleItemBehaviour::UnlockButton() const {
    return m_UnlockBtn ? &m_UnlockBtn->GetGameObject() : nullptr;
}

void UIRoleItemBehaviour::ShowUI(RoleData* roleData) {
    host::GameObject* self = BaseWindow() != nullptr ? &BaseWindow()->GetGameObject() : nullptr;
    if (roleData == nullptr) {
        GameEntry::Logger().Error("无效的数据");
        HideUI();
        return;
    }
    // A card can be shown again without being hidden. Its old timer has to go first, or storing
    // the new id would lose the old one and leave that timer running.
    StopTimer();
    m_RoleData = roleData;
    lockType = ELockType::None;
    Utility::HostkitAPI::SetActive(self, true);

    const std::string head = roleData->GetHeadImage();
    host::SpriteSource* sprites = GameEntry::Host().Ui().Sprites();
    const bool found = sprites != nullptr && m_ItemImage && sprites->FindSprite(m_CarAtlas, head) != nullptr;
    if (!found) {
        GameEntry::Logger().Error("{0} 精灵图片不存在 ", head);
    } else {
        m_ItemImage->SetSpriteName(m_CarAtlas, head);
        m_ItemImage->SetNativeSize();
    }
    // When the sprite is missing, the image still holds the previous role's picture, so it is made
    // fully transparent instead.
    Utility::VexelAPI::SetAlpha(m_ItemImage.Get(), found ? 1.0f : 0.0f);

    TextExtend::SetLanguage(m_NameText.Get(), roleData->GetRoleName());
    TextExtend::SetLanguage(m_NameSText.Get(), roleData->GetRoleName2());
    const float progress = roleData->GetProgress();
    TextExtend::SetLanguage(m_ProgressText.Get(), kTextProgress, -1, {ProgressText(progress)});
    Utility::VexelAPI::SetSlider(m_BarSlider.Get(), progress);

    // Must follow the progress text: for a role that is not unlocked, SetLockActive replaces that
    // text with the locked one. Calling it here also sets the buttons at once and not after the
    // first timer tick.
    RefreshStatus();
    timerId = GameEntry::Timer().AddTimer(this, 1000, 0, [this] { RefreshStatus(); });
}

void UIRoleItemBehaviour::HideUI() {
    lockType = ELockType::None;
    m_RoleData = nullptr;
    StopTimer();
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), false);
    }
}

void UIRoleItemBehaviour::StopTimer() {
    if (timerId != kNoTimer) {
        // The registry may already be gone at shutdown; then there is no timer manager to ask, but
        // the id is still cleared, so repeated calls do nothing.
        if (GameEntry::Exists()) {
            GameEntry::Timer().Remove(timerId);
        }
        timerId = kNoTimer;
    }
}

// The order of the tests decides. An unlocked role wins, then one that can be unlocked now, even
// if its own type is NoUsed; only then NoUsed, and the rest count as Expect. lockType therefore
// holds the card's verdict, which can differ from the role's own LockType.
void UIRoleItemBehaviour::RefreshStatus() {
    if (m_RoleData == nullptr) {
        return;
    }
    SetShown(m_RedDotImage, false);
    if (m_RoleData->LockType() == ELockType::UnLock) {
        lockType = ELockType::UnLock;
        SetUnlockActive();
    } else if (m_RoleData->IsCanUnlock()) {
        lockType = ELockType::Lock;
        SetLockActive();
        SetShown(m_RedDotImage, true);
    } else if (m_RoleData->LockType() == ELockType::NoUsed) {
        lockType = ELockType::NoUsed;
        SetLockActive();
        // SetLockActive has just shown the unlock button and hidden the wait text, so these two
        // lines must come after it to reverse both.
        SetShown(m_UnlockBtn, false);
        SetShown(m_WaitText, true);
    } else {
        lockType = ELockType::Expect;
        SetLockActive();
    }
}

void UIRoleItemBehaviour::SetUnlockActive() {
    SetShown(m_UnlockBtn, false);
    SetShown(m_WaitText, false);
    const GameModel* game = GameEntry::Model().GetModel<GameModel>();
    // The role in use shows the work mark in place of the use button; without a game model no role
    // counts as current.
    const bool current =
        game != nullptr && m_RoleData != nullptr && game->CurrentRoleId() == m_RoleData->Id();
    SetShown(m_WorkObj, current);
    SetShown(m_UseBtn, !current);
}

void UIRoleItemBehaviour::SetLockActive() {
    SetShown(m_WorkObj, false);
    SetShown(m_UseBtn, false);
    SetShown(m_UnlockBtn, true);
    TextExtend::SetLanguage(m_ProgressText.Get(), kTextLocked);
    SetShown(m_WaitText, false);
}

void UIRoleItemBehaviour::OnClick(host::GameObject* clicked) {
    // Raised for any tap on the card, before it is known which button was hit.
    GameEntry::Event().Fire(this, EventID::CheckInsertAd);
    if (Is(m_UseBtn, clicked)) {
        OnClickUseBtn();
    } else if (Is(m_UnlockBtn, clicked)) {
        OnClickUnlockBtn();
    }
}

void UIRoleItemBehaviour::OnClickUseBtn() {
    // None means that no role is shown. lockType can be as old as the last timer tick, which is
    // why the role itself is asked again below.
    if (m_RoleData == nullptr || lockType == ELockType::None || lockType == ELockType::NoUsed) {
        return;
    }
    // Only an owned role is put to use; the button shows for no other, but a stale tap must not switch.
    if (m_RoleData->LockType() != ELockType::UnLock) {
        return;
    }
    // The model switches first, so listeners to the two events below find the new role already
    // current.
    if (GameModel* game = GameEntry::Model().GetModel<GameModel>()) {
        game->RefreshCurrentRole(m_RoleData);
    }
    GameEntry::Event().Fire(this, UIEvent::RefreshRole);
    GameEntry::Event().Fire(this, UIEvent::RefreshArrows);
}

void UIRoleItemBehaviour::OnClickUnlockBtn() {
    if (m_RoleData == nullptr || lockType == ELockType::None || lockType == ELockType::NoUsed) {
        return;
    }
    // Exactly one unlock item opens the first window; none, or two and more, open the second.
    const UIPathData& window =
        m_RoleData->GetUnlockItems().size() == 1 ? UIInfo::UIRoleUnlockWindow : UIInfo::UIRoleUnlock2Window;
    GameEntry::UI().OpenWindow(window, ObjectRef(m_RoleData), nullptr);
}

} // namespace brumbix
