/*
 * Drives the launch progress bar from a timer and leaves for the hall scene when it is full.
 * OnOpen resets the state and starts the timer; each tick runs OnUpdate, which moves m_Progress
 * and the slider. The LoadAssetFinish handler only sets m_IsLoadFinish, and the next tick reads
 * that flag to switch from creeping to running out. OnClose undoes the subscription, the timer and
 * the worker, and closes the background window too.
 */
#include "ui/windows/launch/UILaunchWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/routine/CoroutineManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/scene/SceneManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/scene/SceneDefine.h"
#include "game/state/event/UIEvent.h"
#include "host/HostServices.h"
#include "platform/advert/AD.h"
#include "ui/main/window/UIInfo.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UILaunchWindow);

const WidgetTable<UILaunchWindow>& UILaunchWindow::Widgets() {
    using W = WidgetTable<UILaunchWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UILaunchWindow::m_DescText>(0),
        W::Bind<BridgeList::Sliders, &UILaunchWindow::m_SliderSlider>(0),
    };
    return table;
}

void UILaunchWindow::InitWidget() {
    UIWindow::InitWidget();
    Widgets().BindAll(*this, BaseBridge());
}

void UILaunchWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
    UIWindow::DestroyWidget();
}

void UILaunchWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    coroutineBehaviour = GameEntry::Coroutine().GetCoroutine(this);
    GameEntry::Event().Subscribe(UIEvent::LoadAssetFinish,
                                 EventHandler::Of<&UILaunchWindow::OnLoadAssetFinish>(this));
    // The state is cleared before the timer is added, so a reopened window starts from an empty
    // bar and can change scene again.
    m_Progress = 0.0f;
    m_IsLoadFinish = false;
    m_StopUpdate = false;
    Utility::VexelAPI::SetSlider(m_SliderSlider.Get(), 0.0f);
    m_Timer = GameEntry::Timer().AddTimer(this, kUpdateMs, 0, [this] { OnUpdate(); });
}

void UILaunchWindow::OnClose() {
    UIWindow::OnClose();
    GameEntry::Coroutine().Release(coroutineBehaviour.Get());
    coroutineBehaviour = nullptr;
    GameEntry::Event().Unsubscribe(UIEvent::LoadAssetFinish,
                                   EventHandler::Of<&UILaunchWindow::OnLoadAssetFinish>(this));
    GameEntry::UI().CloseWindow(UIInfo::UIBGWindow);
    // The sentinel marks that no timer is held, so a repeated close does not remove an old id.
    if (m_Timer != kNoTimer) {
        GameEntry::Timer().Remove(m_Timer);
        m_Timer = kNoTimer;
    }
}

void UILaunchWindow::OnUpdate() {
    // The timer can still tick after the scene change was requested; this keeps Change from being
    // called again.
    if (m_StopUpdate) {
        return;
    }
    const float dt = GameEntry::Host().Time().DeltaTime();
    if (m_IsLoadFinish) {
        m_Progress += dt * 5.0f;
    } else {
        // Waiting adds 0.1 per second of frame time up to 0.6, then 0.01 per second, and stops at
        // kWaitCap. As the cap is below 1, the scene cannot change before the load is done.
        m_Progress += m_Progress > 0.6f ? dt / 100.0f : dt / 10.0f;
        m_Progress = std::min(m_Progress, kWaitCap);
    }
    Utility::VexelAPI::SetSlider(m_SliderSlider.Get(), std::clamp(m_Progress, 0.0f, 1.0f));
    // With the bar at 0.9 and a frame of 0.03 s, the finishing step adds 0.15: m_Progress becomes
    // 1.05, the slider gets 1 and the scene changes.
    if (m_Progress > 1.0f) {
        m_StopUpdate = true;
        GameEntry::Scene().Change(SceneDefine::Hall);
    }
}

void UILaunchWindow::OnLoadAssetFinish(ObjectRef, const GameEventArgs&) {
    m_IsLoadFinish = true;
}

host::Routine UILaunchWindow::DelayADLoad() {
    for (int i = 0; i < 10; ++i) {
        const bool ready = AD::IsRewardReady();
        GameEntry::Logger().Info("IsRewardReady {0} {1}", i, ready);
        if (ready) {
            break;
        }
        // The wait follows each failed check, the tenth included, and the hall is entered whether
        // or not an advert became ready.
        co_await host::WaitSeconds{1.0f};
    }
    co_await host::WaitEndOfFrame{};
    GameEntry::Scene().Change(SceneDefine::Hall);
}

} // namespace brumbix
