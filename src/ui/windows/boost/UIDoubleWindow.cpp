/*
 * Shows how much double-speed time is left and turns button clicks into purchase events. OnInit
 * reads the price and block length from the define table, and OnOpen fills the fixed texts and
 * schedules a first refresh. While active, the window keeps the double-speed control entered and
 * refreshes again on each DoubleValidTime event. Every refresh redraws the clock and bars from the
 * account model and then settles the price, which the next diamond click sends along.
 */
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
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    // The widget is tested before it is dereferenced, so an unbound button matches no click, not
    // even a null one.
    return widget && &widget->GetGameObject() == object;
}

GuideModel* Guide() {
    return GameEntry::Model().GetModel<GuideModel>();
}

} // namespace

const WidgetTable<UIDoubleWindow>& UIDoubleWindow::Widgets() {
    using W = WidgetTable<UIDoubleWindow>;
    // Numbers are positions in the prefab's bridge lists, so reordering a list there means
    // changing them here. The table is built once and shared by all instances, as it holds member
    // pointers and not widgets.
    static const W table{
        W::Bind<BridgeList::Texts, &UIDoubleWindow::m_DiamondText>(0),
        W::Bind<BridgeList::Texts, &UIDoubleWindow::m_TimeText>(1),
        W::Bind<BridgeList::Texts, &UIDoubleWindow::m_TitleText>(2),
        W::Bind<BridgeList::Texts, &UIDoubleWindow::m_DescText>(3),
        W::Bind<BridgeList::Images, &UIDoubleWindow::m_VideoImage>(0),
        W::Bind<BridgeList::Images, &UIDoubleWindow::m_DiamondImage>(1),
        W::Bind<BridgeList::Buttons, &UIDoubleWindow::m_BackBtn>(0),
        W::Bind<BridgeList::Buttons, &UIDoubleWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIDoubleWindow::m_VideoBtn>(2),
        W::Bind<BridgeList::Buttons, &UIDoubleWindow::m_DiamondBtn>(3),
        W::Bind<BridgeList::Sliders, &UIDoubleWindow::m_BarSliders>(0),
        W::Bind<BridgeList::ChildObjects, &UIDoubleWindow::m_BottomObj>(0),
    };
    return table;
}

void UIDoubleWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIDoubleWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIDoubleWindow::OnInit() {
    const Define_TableLoader& define = GameEntry::Table().Define();
    costDiamond = define.GetInt(DoubleSpeedControl::kDefineCost);
    doubleSpeedTime = define.GetInt(DoubleSpeedControl::kDefineBlock);
    if (GuideModel* guide = Guide()) {
        // Both buttons are registered under the class name, the same key RefreshGuide asks about,
        // so the two uses must stay in step. A button missing from the bridge is skipped.
        for (const BoundWidget<host::Button>* button : {&m_DiamondBtn, &m_CloseBtn}) {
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
    // Opening again before the first refresh has run would leave two timers pending, with only the
    // newer id known.
    if (m_RefreshTimer != kNoTimer) {
        GameEntry::Timer().Remove(m_RefreshTimer);
    }
    m_RefreshTimer = GameEntry::Timer().AddTimer(this, kFirstRefreshMs, [this] {
        // Cleared before refreshing, because the timer has fired and its id must not be passed to
        // Remove later.
        m_RefreshTimer = kNoTimer;
        Refresh();
    });
}

void UIDoubleWindow::OnActivate() {
    // Paired with Exit in OnDeactivate, so the control is entered just as long as this window is
    // active.
    GameEntry::Control().GetControl<DoubleSpeedControl>().Enter();
    GameEntry::Event().Subscribe(UIEvent::DoubleValidTime,
                                 EventHandler::Of<&UIDoubleWindow::OnRefreshDoubleTime>(this));
}

void UIDoubleWindow::OnDeactivate() {
    GameEntry::Control().GetControl<DoubleSpeedControl>().Exit();
    GameEntry::Event().Unsubscribe(UIEvent::DoubleValidTime,
                                   EventHandler::Of<&UIDoubleWindow::OnRefreshDoubleTime>(this));
    // The callback captures this window, so a pending one must not outlive its active time.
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
        // Sends the price set by the last refresh, which is 0 while the tutorial is guiding this
        // window.
        GameEntry::Event().Fire(this, UIEvent::ClickDoubleSpeedDiamond, m_ClickCost);
    }
}

void UIDoubleWindow::OnRefreshDoubleTime(ObjectRef, const GameEventArgs&) {
    Refresh();
}

float UIDoubleWindow::BarFill(std::int32_t seconds, std::int32_t block, int k) {
    // Without a block length there is nothing to divide by, so any time left shows as full bars.
    if (block <= 0) {
        return seconds > 0 ? 1.0f : 0.0f;
    }
    // Takes off the blocks that belong to earlier bars. With 1500 seconds left and blocks of 600,
    // bars 1 and 2 clamp to 1, bar 3 gets 300 / 600 = 0.5, and bars 4 and 5 go negative and clamp
    // to 0. The 64-bit product keeps a very long block from overflowing.
    const std::int64_t into = static_cast<std::int64_t>(seconds) - static_cast<std::int64_t>(k - 1) * block;
    return std::clamp(static_cast<float>(into) / static_cast<float>(block), 0.0f, 1.0f);
}

void UIDoubleWindow::Refresh() {
    const AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    // Without an account model the window shows zero time and empty bars.
    const std::int32_t t = account != nullptr ? account->GetDoubleSpeedTime() : 0;
    Utility::VexelAPI::SetText(m_TimeText.Get(), Utility::Common::FormatTime(t));
    for (std::size_t i = 0; i < m_BarSliders.size(); ++i) {
        // Bars count from 1 in BarFill but from 0 in the array.
        if (host::Slider* bar = m_BarSliders[i].Get()) {
            bar->SetValue(BarFill(t, doubleSpeedTime, static_cast<int>(i) + 1));
        }
    }
    RefreshGuide();
}

void UIDoubleWindow::RefreshGuide() {
    GuideModel* guide = Guide();
    const bool guiding = guide != nullptr && guide->IsGuiding(kClassName);
    // The charged price, the icon and the label below all follow from the same flag, so what is
    // shown agrees with what a click sends.
    m_ClickCost = guiding ? 0 : costDiamond;
    if (host::Image* icon = m_DiamondImage.Get()) {
        icon->GetGameObject().SetActive(!guiding);
    }
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(m_DiamondText.Get(), guiding ? language.GetString(kFreeText)
                                                            : language.GetString(kPriceText, costDiamond));
}

} // namespace brumbix
