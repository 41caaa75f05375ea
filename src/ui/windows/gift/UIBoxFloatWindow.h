#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "host/scene/Handle.h"
#include "host/scene/RectTransform.h"
#include "host/tween/PathTween.h"

#include <array>
#include <random>

namespace brumbix {

namespace host {
class Button;
class CanvasGroup;
class GameObject;
} // namespace host

// The gift box that drifts across the hall: hidden for a delay, then visible and touchable along a
// random straight path for 18 s, again and again. A tap picks a package by weight and opens it.
//
// Bridge: Buttons [box], ChildObjects [the area the path is drawn in], CanvasGroups [the box's root].
class UIBoxFloatWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::int32_t kDefineDelay = 10;
    static constexpr float kDefaultDelay = 10.0f;
    static constexpr float kFloatSeconds = 18.0f;

    static const WidgetTable<UIBoxFloatWindow>& Widgets();

    void InitWidget() override;
    void DestroyWidget() override;
    void OnInit() override;
    void OnOpen(ObjectRef userData) override;
    void OnClick(host::GameObject* clicked) override;

    // Hides the box and starts the next float after the delay.
    void Begin();
    // Two waypoints within half the area's width of its pivot and up to one height below it, in world space.
    std::array<host::Vector3, 2> RandomWPS();
    void OnStart();
    void OnComplete();
    void OnClickBoxBtn();

    float Delay() const { return delay; }
    // The float running now, or null.
    host::Tween* CurrentTween() const;

private:
    void TakeArea();

    host::RectTransform::Rect rectT;
    // Kept between floats and restarted, so that a float costs no allocation.
    host::Handle<host::PathTween> tween;
    float delay = kDefaultDelay;
    std::mt19937 m_Random{std::random_device{}()};

    BoundWidget<host::Button> m_BoxBtn;
    BoundWidget<host::GameObject> m_RectObj;
    BoundWidget<host::CanvasGroup> m_RootAlpha;
};

} // namespace brumbix
