/*
 * Offers one of two boosts, a coin payout or a spell of triple speed, in a single window with two
 * panels. The open argument picks the offer, which stays in eShowType and decides which panel is
 * filled and which update event may close the window. Clicks only fire GetEnergy with the kind
 * wanted. The window closes itself later, when an update event finds that the account no longer
 * shows the offer.
 */
#include "ui/windows/boost/UIEnergyWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/Saturate.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/energy/EnergyControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIEnergyWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    // An unbound widget fails the first test, so it is never dereferenced and matches no click.
    return widget && &widget->GetGameObject() == object;
}

// A panel absent from the bridge is passed over, so callers need no check of their own.
void SetShown(const BoundWidget<host::GameObject>& object, bool shown) {
    if (host::GameObject* panel = object.Get()) {
        panel->SetActive(shown);
    }
}

const AccountModel* Account() {
    return GameEntry::Model().GetModel<AccountModel>();
}

} // namespace

const WidgetTable<UIEnergyWindow>& UIEnergyWindow::Widgets() {
    using W = WidgetTable<UIEnergyWindow>;
    // The indexes are positions in the prefab's bridge lists and have to change with them. One
    // static table serves every instance.
    static const W table{
        W::Bind<BridgeList::Texts, &UIEnergyWindow::m_CountText>(0),
        W::Bind<BridgeList::Texts, &UIEnergyWindow::m_TimeCountText>(1),
        W::Bind<BridgeList::Buttons, &UIEnergyWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UIEnergyWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIEnergyWindow::m_OkBtn>(2),
        W::Bind<BridgeList::Buttons, &UIEnergyWindow::m_VideoBtn>(3),
        W::Bind<BridgeList::ChildObjects, &UIEnergyWindow::m_EnergyObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIEnergyWindow::m_SpeedObj>(1),
    };
    return table;
}

void UIEnergyWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIEnergyWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIEnergyWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    EnergyShowParam* param = userData.As<EnergyShowParam>();
    // Opening without an argument falls back to the coin offer.
    eShowType = param != nullptr ? param->type : EnergyType::Type_Energy;
    if (param != nullptr) {
        // The type has been copied out by now. Once released, the object belongs to the pool and
        // may be cleared or handed out again, so param must not be used below.
        ReferencePool::Release(param);
    }
    // Both panels are hidden first, since an earlier opening may have left the other one showing.
    SetShown(m_EnergyObj, false);
    SetShown(m_SpeedObj, false);
    // Every type other than Type_Energy ends up on the speed panel.
    if (eShowType == EnergyType::Type_Energy) {
        SetShown(m_EnergyObj, true);
        ShowEnergy();
    } else {
        SetShown(m_SpeedObj, true);
        ShowThreeSpeed();
    }
}

void UIEnergyWindow::OnActivate() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::UpdateEnergyTime, EventHandler::Of<&UIEnergyWindow::OnUpdateEnergyTime>(this));
    events.Subscribe(UIEvent::UpdateThreeSpeedTime,
                     EventHandler::Of<&UIEnergyWindow::OnUpdateThreeSpeedTime>(this));
}

// Each Unsubscribe has to name the same event and method as its Subscribe in OnActivate, or the
// handler would stay registered for an inactive window.
void UIEnergyWindow::OnDeactivate() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::UpdateEnergyTime,
                       EventHandler::Of<&UIEnergyWindow::OnUpdateEnergyTime>(this));
    events.Unsubscribe(UIEvent::UpdateThreeSpeedTime,
                       EventHandler::Of<&UIEnergyWindow::OnUpdateThreeSpeedTime>(this));
}

void UIEnergyWindow::ShowEnergy() {
    const GameModel* game = GameEntry::Model().GetModel<GameModel>();
    const std::int32_t seconds = GameEntry::Table().Define().GetInt(EnergyControl::kDefineEnergySeconds);
    // The payout shown is production speed times the configured seconds: 100 coins a second over
    // 3600 seconds gives 360000. Saturate::Mul keeps a huge speed from wrapping round to a small
    // number. A missing game model or a negative duration counts as 0, which matters because a
    // negative value cast to unsigned would become enormous.
    const std::uint64_t coins = Saturate::Mul(game != nullptr ? game->CoinProduceSpeed() : 0,
                                              seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0);
    Utility::VexelAPI::SetText(m_CountText.Get(),
                               GameEntry::Table().Language().GetString(
                                   kCoinsText, Utility::Common::FormatNumber(static_cast<double>(coins))));
}

void UIEnergyWindow::ShowThreeSpeed() {
    Utility::VexelAPI::SetText(
        m_TimeCountText.Get(),
        Utility::Common::FormatTime(GameEntry::Table().Define().GetInt(EnergyControl::kDefineTripleSeconds)));
}

void UIEnergyWindow::OnUpdateEnergyTime(ObjectRef, const GameEventArgs&) {
    const AccountModel* account = Account();
    // The type test keeps an energy update from closing a window that is offering triple speed.
    // Without an account model the window stays open.
    if (eShowType == EnergyType::Type_Energy && account != nullptr && !account->IsShowEnergy()) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UIEnergyWindow::OnUpdateThreeSpeedTime(ObjectRef, const GameEventArgs&) {
    const AccountModel* account = Account();
    // The mirror of the energy handler: it acts only while triple speed is on offer and the
    // account has stopped showing it.
    if (eShowType == EnergyType::Type_ThreeSpeed && account != nullptr && !account->IsShowThreeSpeed()) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UIEnergyWindow::OnClick(host::GameObject* clicked) {
    // A tap on the mask is swallowed, so only the close button dismisses the window by hand.
    if (Is(m_MaskBtn, clicked)) {
        return;
    }
    if (Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (Is(m_OkBtn, clicked)) {
        // The button alone decides which boost is asked for; eShowType is not consulted. The
        // window stays open after the event is fired.
        GameEntry::Event().Fire(this, UIEvent::GetEnergy, EnergyControl::kEnergyBox);
    } else if (Is(m_VideoBtn, clicked)) {
        GameEntry::Event().Fire(this, UIEvent::GetEnergy, EnergyControl::kTripleSpeed);
    }
}

} // namespace brumbix
