/*
 * Runs a tween's clock: delay, start, repeated runs, end. Advance takes each tick, uses up the
 * delay, opens the run with BeginRun and hands the new time to Goto, which applies it through
 * ApplyAt and deals with completion. Restart and Rewind set the clock back, while Complete jumps
 * to the end by the same Goto. Callbacks may call back into the tween, so its flags are set before
 * they run and read again afterwards.
 */
#include "host/tween/Tween.h"

#include <cmath>
#include <limits>
#include <utility>

namespace brumbix::host {

// m_HasTarget is kept apart from the handle because a null handle alone cannot tell a tween made
// without a target from one whose target has been destroyed.
Tween::Tween(float duration, const HandleTarget* target)
    : m_Duration(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f),
      m_Target(const_cast<HandleTarget*>(target)), m_HasTarget(target != nullptr) {}

Tween& Tween::SetDelay(float seconds) {
    m_Delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    // Before the run starts the new delay replaces what is left of the wait; after that it counts
    // from the next Restart or Rewind.
    if (!m_RunStarted) {
        m_DelayLeft = m_Delay;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    m_Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    m_TimeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    m_Id = std::move(id);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    m_AutoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    m_OnStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_OnComplete = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (!m_Killed && !m_Complete) {
        m_Playing = true;
    }
}

void Tween::Pause() {
    m_Playing = false;
}

void Tween::Restart(bool includeDelay) {
    if (m_Killed || TargetGone()) {
        return;
    }
    m_Complete = false;
    // Lets OnStart fire again for the new run. Begin is not repeated unless TakeStartAgain cleared
    // m_Begun, so the original start values are kept.
    m_RunStarted = false;
    m_DelayLeft = includeDelay ? m_Delay : 0.0f;
    m_Elapsed = 0.0f;
    if (!m_Begun) {
        m_Begun = true;
        Begin();
    }
    ApplyAt(0.0f);
    m_Playing = true;
}

void Tween::Rewind() {
    if (m_Killed || TargetGone()) {
        return;
    }
    m_Complete = false;
    m_RunStarted = false;
    m_DelayLeft = m_Delay;
    m_Elapsed = 0.0f;
    if (!m_Begun) {
        m_Begun = true;
        Begin();
    }
    ApplyAt(0.0f);
    m_Playing = false;
}

void Tween::Complete() {
    if (m_Killed || m_Complete || m_Loops < 0 || TargetGone()) {
        return;
    }
    if (!m_RunStarted) {
        // Completing during the delay still takes the start values and fires OnStart, whose
        // callback may itself kill or complete the tween.
        BeginRun();
        if (m_Killed || m_Complete) {
            return;
        }
    }
    Goto(TotalDuration());
}

void Tween::Kill() {
    m_Killed = true;
    m_Playing = false;
}

void Tween::Advance(float deltaTime) {
    if (m_Killed || !m_Playing || m_Complete) {
        return;
    }
    if (TargetGone()) {
        return;
    }
    float step = deltaTime * m_TimeScale;
    // Written as a negation so that NaN stops here along with zero and negative steps.
    if (!(step > 0.0f)) {
        return;
    }
    if (m_DelayLeft > 0.0f) {
        if (step < m_DelayLeft) {
            m_DelayLeft -= step;
            return;
        }
        // What is left of the tick goes into the run: with 0.5 of delay left and a step of 0.7,
        // the run starts 0.2 in.
        step -= m_DelayLeft;
        m_DelayLeft = 0.0f;
    }
    if (!m_RunStarted) {
        BeginRun();
        // The start callback may have stopped or changed the tween.
        if (!m_Playing || m_Complete || !m_RunStarted) {
            return;
        }
    }
    Goto(m_Elapsed + step);
}

bool Tween::TargetGone() {
    if (m_HasTarget && !m_Target) {
        Kill();
        return true;
    }
    return false;
}

void Tween::BeginRun() {
    m_RunStarted = true;
    m_DelayLeft = 0.0f;
    if (!m_Begun) {
        m_Begun = true;
        Begin();
    }
    if (m_OnStart) {
        // A copy: the callback may replace itself.
        auto callback = m_OnStart;
        callback();
    }
}

void Tween::Goto(float elapsed) {
    const float total = TotalDuration();
    if (elapsed < total) {
        m_Elapsed = elapsed;
        ApplyAt(elapsed);
        return;
    }
    // Held at the exact total, so the last value applied does not depend on the frame rate.
    m_Elapsed = total;
    ApplyAt(total);
    m_Complete = true;
    m_Playing = false;
    if (m_OnComplete) {
        auto callback = m_OnComplete;
        callback();
    }
    // The callback may have restarted it.
    if (m_AutoKill && m_Complete) {
        Kill();
    }
}

// Splits the time into a run number and a fraction of it. With a duration of 2 and 3 loops, 5
// seconds is run 2 at 0.5. At 6 seconds the run stays 2 and the fraction is 1, not run 3 at 0, so
// the tween ends on its end value.
void Tween::ApplyAt(float elapsed) {
    float fraction = 1.0f;
    int run = 0;
    if (m_Duration > 0.0f) {
        const float runs = elapsed / m_Duration;
        const int lastRun = m_Loops < 0 ? std::numeric_limits<int>::max() : m_Loops - 1;
        const float whole = std::floor(runs);
        run = whole >= static_cast<float>(lastRun) ? lastRun : static_cast<int>(whole);
        fraction = runs - static_cast<float>(run);
        fraction = fraction > 1.0f ? 1.0f : fraction;
    } else {
        // With no duration it goes to the last run, whose number still decides which end a Yoyo
        // tween finishes on.
        run = m_Loops < 0 ? 0 : m_Loops - 1;
    }
    // Odd runs go backwards, so a Yoyo tween of 2 loops ends where it began.
    if (m_LoopType == LoopType::Yoyo && run % 2 == 1) {
        fraction = 1.0f - fraction;
    }
    Apply(EaseValue(m_Ease, fraction));
}

float Tween::TotalDuration() const {
    if (m_Loops < 0) {
        // Infinity keeps Goto from completing an endless tween; without a duration the total is 0
        // and it completes at its first step.
        return m_Duration > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return m_Duration * static_cast<float>(m_Loops);
}

} // namespace brumbix::host
