#pragma once

#include "game/flow/human/TouchEvent.h"
#include "host/scene/Component.h"
#include "host/scene/Vector2.h"

#include <memory>

namespace brumbix {

namespace host {
class InputDispatcher;
struct Touch;
} // namespace host

// Reads the touches each frame: one finger in the upper half of the screen and not on a widget drags,
// two such fingers pinch; the mouse wheel over the open view (the dispatcher keeps it from widgets)
// pinches too, a notch at a time.
class FingerTouch final : public host::CopyableComponent<FingerTouch> {
public:
    // The view's scale for one notch of the wheel turned up (towards the model).
    static constexpr float kWheelNotchScale = 0.9f;

    FingerTouch() = default;
    // The copy has no user.
    FingerTouch(const FingerTouch& other) : CopyableComponent(other) {}

    void InitTouchEvent(std::unique_ptr<TouchEvent> touchEvent) { m_TouchEvent = std::move(touchEvent); }
    // One frame's reading of the given input; the update reads the game's.
    void OnFingerTouch(host::InputDispatcher& input, float screenHeight);

    bool IsTouch() const { return m_IsTouch; }
    bool IsZoomScale() const { return m_IsZoomScale; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OneFingerTouch(host::InputDispatcher& input, const host::Touch& touch);
    void MoreFingerTouch(host::InputDispatcher& input, const host::Touch& first, const host::Touch& second);
    void Wheel(float notches);
    // Ends a drag or a pinch under way, telling the user.
    void Finish();

    host::Vector2 oldTouch1;
    host::Vector2 oldTouch2;
    std::unique_ptr<TouchEvent> m_TouchEvent;
    bool m_IsTouch = false;
    bool m_IsZoomScale = false;
    host::Vector2 m_LastPosition;
    float halfHeight = 0.0f;
};

} // namespace brumbix
