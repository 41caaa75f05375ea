/*
 * Turns each frame's touches and wheel movement into drag and zoom callbacks on the TouchEvent.
 * OnUpdate hands the game's input to OnFingerTouch, which sends two or more touches to the pinch
 * code and a single one to the drag code. m_IsTouch and m_IsZoomScale remember which gestures are
 * under way, so that a start is told once and a finish follows when the fingers lift or the
 * component is disabled.
 */
#include "game/flow/human/FingerTouch.h"

#include "framework/core/registry/GameEntry.h"
#include "game/state/config/Constant.h"
#include "host/HostServices.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/InputDispatcher.h"
#include "host/ui/UiSystem.h"

#include <cmath>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(FingerTouch);

namespace {

template <class... Args>
void Tell(const std::function<void(Args...)>& callback, Args... args) {
    // Calling an empty std::function throws, so callbacks the user has left unset are skipped.
    if (callback) {
        callback(args...);
    }
}

float Distance(host::Vector2 a, host::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

void FingerTouch::OnUpdate() {
    if (!GameEntry::Exists()) {
        return;
    }
    host::UiSystem& ui = GameEntry::Host().Ui();
    OnFingerTouch(ui.Input(), static_cast<float>(ui.ScreenHeight()));
}

void FingerTouch::OnDisable() {
    Finish();
}

void FingerTouch::Finish() {
    if (m_IsZoomScale) {
        // The flag is cleared before the callback, so a user asking IsZoomScale from inside it
        // already sees the pinch as over.
        m_IsZoomScale = false;
        if (m_TouchEvent) {
            Tell(m_TouchEvent->OnZoomFinish);
        }
    }
    if (m_IsTouch) {
        m_IsTouch = false;
        if (m_TouchEvent) {
            Tell(m_TouchEvent->OnFingerFinish);
        }
    }
}

void FingerTouch::OnFingerTouch(host::InputDispatcher& input, float screenHeight) {
    halfHeight = screenHeight * 0.5f;
    // The wheel has no start or finish: it reports a scale directly, whatever gesture is under
    // way.
    if (input.PinchDelta() != 0.0f) {
        Wheel(input.PinchDelta());
    }
    if (input.TouchCount() > 1) {
        MoreFingerTouch(input, *input.GetTouch(0), *input.GetTouch(1));
        return;
    }
    // Fewer than two touches are left here, so a pinch under way has ended.
    if (m_IsZoomScale) {
        m_IsZoomScale = false;
        if (m_TouchEvent) {
            Tell(m_TouchEvent->OnZoomFinish);
        }
    }
    const host::Touch* touch = input.GetTouch(0);
    if (touch != nullptr && touch->phase != host::TouchPhase::Ended &&
        touch->phase != host::TouchPhase::Canceled) {
        OneFingerTouch(input, *touch);
        return;
    }
    if (touch != nullptr && m_IsTouch) {
        // The finger's last step before it lifted still counts.
        OneFingerTouch(input, *touch);
    }
    if (m_IsTouch) {
        m_IsTouch = false;
        if (m_TouchEvent) {
            Tell(m_TouchEvent->OnFingerFinish);
        }
    }
}

void FingerTouch::OneFingerTouch(host::InputDispatcher& input, const host::Touch& touch) {
    if (!m_IsTouch) {
        // A drag can begin only on the frame the finger goes down. Once it has begun, the finger
        // may leave the view or the upper half without ending it.
        if (touch.phase != host::TouchPhase::Began || !input.IsPointerOverView(touch.id) ||
            touch.position.y < halfHeight) {
            return;
        }
        m_IsTouch = true;
        m_LastPosition = touch.position;
        if (m_TouchEvent) {
            Tell(m_TouchEvent->OnFingerStart);
        }
        return;
    }
    const host::Vector2 d{touch.position.x - m_LastPosition.x, touch.position.y - m_LastPosition.y};
    if (d.x != 0.0f) {
        m_LastPosition = touch.position;
    }
    if (!m_TouchEvent) {
        return;
    }
    // Only movement mainly along the expected axis is reported. On a vertical screen a step of (5,
    // 2) sends 5; otherwise a step of (1, 4) sends -4. A step of equal size on both axes sends
    // nothing.
    if (Constant::IsVerticalScreen) {
        if (std::abs(d.x) > std::abs(d.y)) {
            Tell(m_TouchEvent->OnFinger, d.x);
        }
    } else if (std::abs(d.x) < std::abs(d.y)) {
        Tell(m_TouchEvent->OnFinger, -d.y);
    }
}

void FingerTouch::MoreFingerTouch(host::InputDispatcher& input, const host::Touch& first,
                                  const host::Touch& second) {
    // The first frame only stores the two positions; a scale needs an earlier distance to compare
    // with.
    if (!m_IsZoomScale) {
        if (!input.IsPointerOverView(first.id) || !input.IsPointerOverView(second.id) ||
            first.position.y < halfHeight || second.position.y < halfHeight) {
            return;
        }
        oldTouch1 = first.position;
        oldTouch2 = second.position;
        m_IsZoomScale = true;
        if (m_TouchEvent) {
            Tell(m_TouchEvent->OnZoomStart);
        }
        return;
    }
    const float a = Distance(oldTouch1, oldTouch2);
    const float b = Distance(first.position, second.position);
    oldTouch1 = first.position;
    oldTouch2 = second.position;
    // Spreading the fingers gives a scale below 1 and closing them one above 1: from 100 to 125 is
    // 100 / 125 = 0.8, from 100 to 80 is (200 - 80) / 100 = 1.2. An unchanged distance sends 1.
    float scale = 1.0f;
    if (a > b) {
        scale = (2.0f * a - b) / a;
    } else if (a < b) {
        scale = a / b;
    }
    if (m_TouchEvent) {
        Tell(m_TouchEvent->OnZoomFinger, scale);
    }
}

void FingerTouch::Wheel(float notches) {
    if (m_TouchEvent) {
        // Notches multiply: two upwards give 0.9 * 0.9 = 0.81, and one downwards gives 1 / 0.9,
        // about 1.11.
        Tell(m_TouchEvent->OnZoomFinger, std::pow(kWheelNotchScale, notches));
    }
}

} // namespace brumbix
