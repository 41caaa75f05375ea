#pragma once

#include <algorithm>

namespace brumbix {

// The motion of a tap feedback widget: each tap moves the target one step from where the value is
// toward its limit; the value runs there, then falls back to where it rests. A tap in any state starts
// the run again from the current value.
class TapSwing {
public:
    TapSwing(float rest, float limit, float step, float towardSpeed, float backSpeed)
        : m_Rest(rest), m_Limit(limit), m_Step(step), m_TowardSpeed(towardSpeed), m_BackSpeed(backSpeed),
          m_Value(rest), m_Target(rest) {}

    void Tap() {
        m_Target = Rising() ? std::min(m_Value + m_Step, m_Limit) : std::max(m_Value - m_Step, m_Limit);
        m_Toward = true;
        m_Back = false;
    }

    // Advances by a frame; true when the value moved.
    bool Step(float deltaTime) {
        if (m_Toward) {
            m_Value = MoveTo(m_Value, m_Target, deltaTime * m_TowardSpeed);
            if (m_Value == m_Target) {
                m_Toward = false;
                m_Back = true;
            }
            return true;
        }
        if (m_Back) {
            m_Value = MoveTo(m_Value, m_Rest, deltaTime * m_BackSpeed);
            m_Back = m_Value != m_Rest;
            return true;
        }
        return false;
    }

    float Value() const { return m_Value; }
    float Target() const { return m_Target; }
    bool Idle() const { return !m_Toward && !m_Back; }

private:
    bool Rising() const { return m_Limit >= m_Rest; }
    static float MoveTo(float from, float to, float by) {
        return from < to ? std::min(from + by, to) : std::max(from - by, to);
    }

    float m_Rest;
    float m_Limit;
    float m_Step;
    float m_TowardSpeed;
    float m_BackSpeed;
    float m_Value;
    float m_Target;
    bool m_Toward = false;
    bool m_Back = false;
};

} // namespace brumbix
