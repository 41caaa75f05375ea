#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/routine/CoroutineBehaviour.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/scene/Handle.h"
#include "host/scene/Routine.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <climits>

namespace brumbix {

// The launch screen's progress bar. It creeps while the game scene and the vehicle load, runs to the
// end once LoadAssetFinish has come, and then switches the scene machine to the hall, once.
class UILaunchWindow final : public UIWindow {
public:
    static constexpr int kNoTimer = INT_MIN;
    static constexpr unsigned kUpdateMs = 20;
    // Where the bar waits until the load is done.
    static constexpr float kWaitCap = 0.9f;

    UILaunchWindow() = default;

    // The widgets it binds from its bridge.
    static const WidgetTable<UILaunchWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnClose() override;

    // The timer's step, on the engine's last frame time.
    void OnUpdate();
    void OnLoadAssetFinish(ObjectRef sender, const GameEventArgs& e);
    // Waits up to ten seconds for a rewarded advert, then goes to the hall; run on the window's worker.
    host::Routine DelayADLoad();

    int Timer() const { return m_Timer; }
    float Progress() const { return m_Progress; }
    bool IsLoadFinish() const { return m_IsLoadFinish; }
    bool StopUpdate() const { return m_StopUpdate; }
    CoroutineBehaviour* Worker() const { return coroutineBehaviour.Get(); }

private:
    int m_Timer = kNoTimer;
    float m_Progress = 0.0f;
    bool m_IsLoadFinish = false;
    bool m_StopUpdate = false;
    host::Handle<CoroutineBehaviour> coroutineBehaviour;
    BoundWidget<host::Text> m_DescText;
    BoundWidget<host::Slider> m_SliderSlider;
};

} // namespace brumbix
