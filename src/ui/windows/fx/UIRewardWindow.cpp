/*
 * Starts a coin or diamond flight from the parameters of an opening and sees that the caller's
 * Arrived callback runs once for it. OnOpen moves that callback into m_Arrived, and whichever
 * comes first of the effect's arrival, the next opening or the close calls it through
 * ReportArrived. A timer closes the window; m_TimerId is INT_MIN whenever none is pending.
 */
#include "ui/windows/fx/UIRewardWindow.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/effect/EffectManager.h"
#include "framework/services/effect/ICurrencyCollect.h"
#include "framework/services/ui/UIManager.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIRewardWindow);

namespace {

constexpr std::int32_t kCoins = 1;
constexpr std::int32_t kDiamonds = 2;

} // namespace

const WidgetTable<UIRewardWindow>& UIRewardWindow::Widgets() {
    using W = WidgetTable<UIRewardWindow>;
    static const W table{
        W::Bind<BridgeList::Templates, &UIRewardWindow::m_Fx_FlyCoinObj>(0),
        W::Bind<BridgeList::Templates, &UIRewardWindow::m_Fx_FlyDiamondObj>(1),
        W::Bind<BridgeList::ChildObjects, &UIRewardWindow::m_FlightsObj>(0),
    };
    return table;
}

void UIRewardWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    // A flight still owed from an earlier use is settled before this one starts.
    ReportArrived();
    host::GameObject* flights = m_FlightsObj.Get();
    if (flights != nullptr) {
        // Needs DestroyImmediate: the loop ends only because each call lowers ChildCount at once,
        // and a delayed destroy would keep it spinning.
        while (flights->ChildCount() > 0) {
            flights->GetWorld()->DestroyImmediate(flights->GetChild(flights->ChildCount() - 1));
        }
    }
    if (ParamData* param = userData.As<ParamData>()) {
        m_Arrived = std::move(param->Arrived);
        // Item 2 gets the diamond burst and item 1 the coin burst; another id leaves effect null,
        // so no flight starts and Arrived is called at once below.
        const host::GameObject* effect = param->ItemId == kDiamonds ? m_Fx_FlyDiamondObj.Get()
                                         : param->ItemId == kCoins  ? m_Fx_FlyCoinObj.Get()
                                                                    : nullptr;
        ICurrencyCollect* collect = nullptr;
        if (effect != nullptr && flights != nullptr) {
            EffectManager& effects = GameEntry::Effect();
            collect = param->ItemId == kDiamonds
                          ? effects.PlayDiamondEffect(flights, *effect, param->ItemCount, param->fromPos,
                                                      param->toPos)
                          : effects.PlayCoinEffect(flights, *effect, param->ItemCount, param->fromPos,
                                                   param->toPos);
        }
        if (collect != nullptr) {
            collect->SetArrived([this] { ReportArrived(); });
        } else {
            ReportArrived();
        }
        ReferencePool::Release(param);
    }
    TimerManager& timers = GameEntry::Timer();
    if (m_TimerId != INT_MIN) {
        timers.Remove(m_TimerId);
    }
    m_TimerId = timers.AddTimer(this, kShowMilliseconds, [this] {
        // Cleared before the close so that OnClose doesn't remove a timer that is already firing.
        m_TimerId = INT_MIN;
        GameEntry::UI().CloseWindowInstance(this);
    });
}

void UIRewardWindow::OnClose() {
    if (m_TimerId != INT_MIN) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = INT_MIN;
    }
    // The balance never stays held back by a flight cut short.
    ReportArrived();
}

void UIRewardWindow::ReportArrived() {
    if (m_Arrived) {
        // Emptied before the call, so a callback that leads back here, or a later close, finds
        // nothing left to report.
        const std::function<void()> arrived = std::move(m_Arrived);
        m_Arrived = nullptr;
        arrived();
    }
}

} // namespace brumbix
