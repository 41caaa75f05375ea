#pragma once

#include "host/render/Letterbox.h"
#include "host/scene/Handle.h"
#include "host/scene/Vector2.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/PointerTarget.h"

#include <cstdint>
#include <deque>
#include <vector>

union SDL_Event;

namespace brumbix::host {

class GameObject;
class UiOverlay;

// Finds the top widget under a screen point (y up).
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    virtual GameObject* RaycastAt(Vector2 screenPoint) = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger (or the mouse's left button) on the screen this frame.
struct Touch {
    int id = 0;       // 0: the mouse; 1 and up: touches, numbered as they come down
    Vector2 position; // screen pixels from the lower-left corner
    Vector2 delta;    // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Input from the window: the mouse as touch 0, touch events as further touches, the wheel as pinch
// over the 3D view (see IsPointerOverView), and as a Scroll to the widget under it that takes one.
// Pointer events go to widgets (see PointerTarget) through ray casts, as they arrive; the touches this
// frame stay readable until EndFrame. Switched off, the dispatcher keeps the touches but sends nothing;
// switching it off ends presses and drags under way (their targets get Up and EndDrag, no Click).
class InputDispatcher {
public:
    // Screen pixels a pointer must move before a press becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit InputDispatcher(PointerRaycaster& raycaster);

    // Mouse, touch and wheel events; positions go from the window to the screen through its letterbox.
    void HandleEvent(const SDL_Event& event, const Letterbox& window);

    // Pointer input by hand (scripts, tests), in screen pixels with y up.
    void PointerDown(int id, Vector2 position);
    void PointerMove(int id, Vector2 position);
    void PointerUp(int id, Vector2 position);
    void Wheel(float amount);
    // Hears pointer input first; what it takes reaches no widget and no touch.
    void SetOverlay(UiOverlay* overlay) { m_Overlay = overlay; }

    // After the frame's update: touches that ended go, the rest are stationary, the pinch is spent.
    void EndFrame();

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    std::size_t TouchCount() const { return m_Touches.size(); }
    // Touches in the order of their ids; null past the end.
    const Touch* GetTouch(std::size_t index) const;
    const Touch* FindTouch(int id) const;
    // The wheel's turn this frame over no widget (up: positive), which the game reads as a pinch.
    float PinchDelta() const { return m_Pinch; }
    // Whether the pointer (0: the mouse) is over a widget that ray casts find.
    bool IsPointerOverWidget(int id);
    // Whether the pointer is over the 3D view: over no widget, or over one that lets the view through
    // (ViewPassThrough).
    bool IsPointerOverView(int id);
    // The last known place of the pointer; false when it is not known.
    bool PointerPosition(int id, Vector2& out) const;

private:
    struct Pointer {
        int id = 0;
        bool known = false;
        bool down = false;
        Vector2 position;
        Vector2 pressPosition;
        Handle<GameObject> pressTarget;
        Handle<GameObject> pressHit;
        Handle<GameObject> dragTarget;
        Handle<GameObject> hover;
        bool dragging = false;
        bool eligibleForClick = false;
    };
    struct Finger {
        std::int64_t finger;
        int id;
    };

    Pointer& PointerFor(int id);
    void TouchDown(int id, Vector2 position);
    void TouchMove(int id, Vector2 position);
    void TouchUp(int id, Vector2 position);
    PointerEventData Data(const Pointer& pointer, GameObject* hit) const;
    void Hover(Pointer& pointer, GameObject* hit);
    void Cancel(Pointer& pointer);
    static GameObject* FindHandler(GameObject* from, PointerEvent event);
    static bool LetsViewThrough(const GameObject* widget);
    static void Execute(GameObject* target, PointerEvent event, PointerEventData& data);
    int FingerId(std::int64_t finger, bool make);

    PointerRaycaster& m_Raycaster;
    bool m_Enabled = true;
    UiOverlay* m_Overlay = nullptr;
    std::deque<Pointer> m_Pointers; // references stay valid as pointers are added
    std::vector<Touch> m_Touches;
    std::vector<Finger> m_Fingers;
    float m_Pinch = 0.0f;
};

} // namespace brumbix::host
