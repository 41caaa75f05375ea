#pragma once

#include "host/scene/Handle.h"
#include "host/tween/Ease.h"

#include <functional>
#include <string>

namespace brumbix::host {

// Restart: each run goes from the start to the end. Yoyo: every second run goes back from the end.
enum class LoopType { Restart, Yoyo };

// One animation of a value over time, owned and ticked by a TweenRunner. It waits out its delay, takes
// its start values the first time it begins, then runs `loops` times (-1: without end), each run shaped
// by its ease. Setters return the tween so that they chain. When its target object is destroyed the tween
// is killed without a callback. Hold a Handle<Tween> to reach it later: the handle reads as null once
// the runner has freed it.
class Tween : public HandleTarget {
public:
    ~Tween() override = default;
    Tween(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // A count of 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Multiplies the frame time it is ticked with; takes effect at the next tick.
    Tween& SetTimeScale(float scale);
    Tween& SetId(std::string id);
    // True (the default): killed once complete. Tweens to restart later turn it off.
    Tween& SetAutoKill(bool autoKill);
    // Runs when a run from the beginning starts, after the delay.
    Tween& OnStart(std::function<void()> callback);
    // Runs once each time the tween reaches its end.
    Tween& OnComplete(std::function<void()> callback);

    float Duration() const { return m_Duration; }
    float Delay() const { return m_Delay; }
    Ease GetEase() const { return m_Ease; }
    int Loops() const { return m_Loops; }
    LoopType GetLoopType() const { return m_LoopType; }
    float TimeScale() const { return m_TimeScale; }
    const std::string& Id() const { return m_Id; }
    bool AutoKill() const { return m_AutoKill; }

    // Not killed.
    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const { return m_Playing && !m_Killed; }
    bool IsComplete() const { return m_Complete; }
    // Seconds into the tween past its delay, every run counted.
    float Elapsed() const { return m_Elapsed; }

    // Each does nothing on a killed tween.
    void Play();
    void Pause();
    // Back to the start values and playing again, waiting out the delay again unless told not to.
    void Restart(bool includeDelay = true);
    // Back to the start values and paused.
    void Rewind();
    // To the end values at once, with the completion callback; nothing for a tween without end.
    void Complete();
    // Stops for good, with no callback; the runner frees it at its next update.
    void Kill();

protected:
    // target: the object whose destruction kills the tween; null for none.
    Tween(float duration, const HandleTarget* target);

    // Takes the start values, the first time the tween begins.
    virtual void Begin() {}
    // Sets the target to the shaped progress (0 at the start values, 1 at the end values).
    virtual void Apply(float progress) = 0;
    // Begin runs again, at the next restart or run start: for a tween given new end values.
    void TakeStartAgain() { m_Begun = false; }

private:
    friend class TweenRunner;

    // The runner's tick.
    void Advance(float deltaTime);
    bool TargetGone();
    void BeginRun();
    void Goto(float elapsed);
    void ApplyAt(float elapsed);
    float TotalDuration() const;

    float m_Duration;
    float m_Delay = 0.0f;
    Ease m_Ease = Ease::Linear;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    float m_TimeScale = 1.0f;
    std::string m_Id;
    bool m_AutoKill = true;
    std::function<void()> m_OnStart;
    std::function<void()> m_OnComplete;

    Handle<HandleTarget> m_Target;
    bool m_HasTarget = false;
    float m_DelayLeft = 0.0f;
    float m_Elapsed = 0.0f;
    bool m_Playing = true;
    bool m_Killed = false;
    bool m_Complete = false;
    bool m_Begun = false;
    bool m_RunStarted = false;
};

} // namespace brumbix::host
