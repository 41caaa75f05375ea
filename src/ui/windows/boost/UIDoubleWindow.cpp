#include "ui/windows/boost/UIDoubleWindow.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/doublespeed/DoubleSpeedControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIDoubleWindow);

namespace {

constexpr std::uint32_t kFirstRefreshMs = 10;

template <class T>
bool Is(const host::Handle<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

GuideModel* Guide() {
    return GameEntry::Model().GetModel<GuideModel>();
}

} // namespace

void UIDoubleWindow::InitWidget() {
    const VexelBridge& bridge = *BaseBridge();
    m_DiamondText = BridgeAt(bridge.Texts, 0);
    m_TimeText = BridgeAt(bridge.Texts, 1);
    m_TitleText = BridgeAt(bridge.Texts, 2);
    m_DescText = BridgeAt(bridge.Texts, 3);
    m_VideoImage = BridgeAt(bridge.Images, 0);
    m_DiamondImage = BridgeAt(bridge.Images, 1);
    m_BackBtn = BridgeAt(bridge.Buttons, 0);
    m_CloseBtn = BridgeAt(bridge.Buttons, 1);
    m_VideoBtn = BridgeAt(bridge.Buttons, 2);
    m_DiamondBtn = BridgeAt(bridge.Buttons, 3);
    for (std::size_t i = 0; i < m_BarSliders.size(); ++i) {
        m_BarSliders[i] = BridgeAt(bridge.Sliders, i);
    }
    m_BottomObj = BridgeAt(bridge.ChildObjects, 0);
}

void UIDoubleWindow::DestroyWidget() {
    for (host::Handle<host::Text>* text : {&m_DiamondText, &m_TimeText, &m_TitleText, &m_DescText}) {
        text->Reset();
    }
    m_VideoImage.Reset();
    m_DiamondImage.Reset();
    for (host::Handle<host::Button>* button : {&m_BackBtn, &m_CloseBtn, &m_VideoBtn, &m_DiamondBtn}) {
        button->Reset();
    }
    for (host::Handle<host::Slider>& bar : m_BarSliders) {
        bar.Reset();
    }
    m_BottomObj.Reset();
}

void UIDoubleWindow::OnInit() {
    const Define_TableLoader& define = GameEntry::Table().Define();
    costDiamond = define.GetInt(DoubleSpeedControl::kDefineCost);
    doubleSpeedTime = define.GetInt(DoubleSpeedControl::kDefineBlock);
    if (GuideModel* guide = Guide()) {
        for (const host::Handle<host::Button>* button : {&m_DiamondBtn, &m_CloseBtn}) {
            if (host::Button* target = button->Get()) {
                guide->RegisterGuide(kClassName, &target->GetGameObject());
            }
        }
    }
}

void UIDoubleWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(m_DescText.Get(), language.GetString(kDescText, doubleSpeedTime));
    Utility::VexelAPI::SetText(m_DiamondText.Get(), language.GetString(kPriceText, costDiamond));
    if (m_RefreshTimer != kNoTimer) {
        GameEntry::Timer().Remove(m_RefreshTimer);
    }
    m_RefreshTimer = GameEntry::Timer().AddTimer(this, kFirstRefreshMs, [this] {
        m_RefreshTimer = kNoTimer;
        Refresh();
    });
}

void UIDoubleWindow::OnActivate() {
    GameEntry::Control().GetControl<DoubleSpeedControl>().Enter();
    GameEntry::Event().Subscribe(UIEvent::DoubleValidTime,
                                 EventHandler::Of<&UIDoubleWindow::OnRefreshDoubleTime>(this));
}

void UIDoubleWindow::OnDeactivate() {
    GameEntry::Control().GetControl<DoubleSpeedControl>().Exit();
    GameEntry::Event().Unsubscribe(UIEvent::DoubleValidTime,
                                   EventHandler::Of<&UIDoubleWindow::OnRefreshDoubleTime>(this));
    if (m_RefreshTimer != kNoTimer) {
        GameEntry::Timer().Remove(m_RefreshTimer);
        m_RefreshTimer = kNoTimer;
    }
}

void UIDoubleWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_BackBtn, clicked) || Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (Is(m_VideoBtn, clicked)) {
        GameEntry::Event().Fire(this, UIEvent::ClickDoubleSpeedVideo);
    } else if (Is(m_DiamondBtn, clicked)) {
        GameEntry::Event().Fire(this, UIEvent::ClickDoubleSpeedDiamond, m_ClickCost);
    }
}

void UIDoubleWindow::OnRefreshDoubleTime(ObjectRef, const GameEventArgs&) {
    Refresh();
}

float UIDoubleWindow::BarFill(std::int32_t seconds, std::int32_t block, int k) {
    if (block <= 0) {
        return seconds > 0 ? 1.0f : 0.0f;
    }
    const std::int64_t into = static_cast<std::int64_t>(seconds) - static_cast<std::int64_t>(k - 1) * block;
    return std::clamp(static_cast<float>(into) / static_cast<float>(block), 0.0f, 1.0f);
}

void UIDoubleWindow::Refresh() {
    const AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    const std::int32_t t = account != nullptr ? account->GetDoubleSpeedTime() : 0;
    Utility::VexelAPI::SetText(m_TimeText.Get(), Utility::Common::FormatTime(t));
    for (std::size_t i = 0; i < m_BarSliders.size(); ++i) {
        if (host::Slider* bar = m_BarSliders[i].Get()) {
            bar->SetValue(BarFill(t, doubleSpeedTime, static_cast<int>(i) + 1));
        }
    }
    RefreshGuide();
}

void UIDoubleWindow::RefreshGuide() {
    GuideModel* guide = Guide();
    const bool guiding = guide != nullptr && guide->IsGuiding(kClassName);
    m_ClickCost = guiding ? 0 : costDiamond;
    if (host::Image* icon = m_DiamondImage.Get()) {
        icon->GetGameObject().SetActive(!guiding);
    }
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(m_DiamondText.Get(), guiding ? language.GetString(kFreeText)
                                                            : language.GetString(kPriceText, costDiamond));
}

} // namespace brumbix
