#include "ui/windows/boost/UIEnergyWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/energy/EnergyControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIEnergyWindow);

namespace {

template <class T>
bool Is(const host::Handle<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

void SetShown(const host::Handle<host::GameObject>& object, bool shown) {
    if (host::GameObject* panel = object.Get()) {
        panel->SetActive(shown);
    }
}

const AccountModel* Account() {
    return GameEntry::Model().GetModel<AccountModel>();
}

} // namespace

void UIEnergyWindow::InitWidget() {
    const VexelBridge& bridge = *BaseBridge();
    m_CountText = BridgeAt(bridge.Texts, 0);
    m_TimeCountText = BridgeAt(bridge.Texts, 1);
    m_MaskBtn = BridgeAt(bridge.Buttons, 0);
    m_CloseBtn = BridgeAt(bridge.Buttons, 1);
    m_OkBtn = BridgeAt(bridge.Buttons, 2);
    m_VideoBtn = BridgeAt(bridge.Buttons, 3);
    m_EnergyObj = BridgeAt(bridge.ChildObjects, 0);
    m_SpeedObj = BridgeAt(bridge.ChildObjects, 1);
}

void UIEnergyWindow::DestroyWidget() {
    m_CountText.Reset();
    m_TimeCountText.Reset();
    for (host::Handle<host::Button>* button : {&m_MaskBtn, &m_CloseBtn, &m_OkBtn, &m_VideoBtn}) {
        button->Reset();
    }
    m_EnergyObj.Reset();
    m_SpeedObj.Reset();
}

void UIEnergyWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    EnergyShowParam* param = userData.As<EnergyShowParam>();
    eShowType = param != nullptr ? param->type : EnergyType::Type_Energy;
    if (param != nullptr) {
        ReferencePool::Release(param);
    }
    SetShown(m_EnergyObj, false);
    SetShown(m_SpeedObj, false);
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
    if (eShowType == EnergyType::Type_Energy && account != nullptr && !account->IsShowEnergy()) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UIEnergyWindow::OnUpdateThreeSpeedTime(ObjectRef, const GameEventArgs&) {
    const AccountModel* account = Account();
    if (eShowType == EnergyType::Type_ThreeSpeed && account != nullptr && !account->IsShowThreeSpeed()) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UIEnergyWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_MaskBtn, clicked)) {
        return;
    }
    if (Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (Is(m_OkBtn, clicked)) {
        GameEntry::Event().Fire(this, UIEvent::GetEnergy, EnergyControl::kEnergyBox);
    } else if (Is(m_VideoBtn, clicked)) {
        GameEntry::Event().Fire(this, UIEvent::GetEnergy, EnergyControl::kTripleSpeed);
    }
}

} // namespace brumbix
