#pragma once

#include <chrono>
#include <cstdint>

namespace brumbix::host {

// The engine's frame clock: scaled and unscaled frame time, time scale, real time since start, frame count.
// In a window real time follows the steady clock; headless it advances by the fixed frame time, so that a
// run of N frames is the same game however fast the machine is.
class FrameTime {
public:
    enum class Mode { Steady, Fixed };

    explicit FrameTime(Mode mode = Mode::Steady, float fixedDelta = 1.0f / 45.0f);

    float DeltaTime() const { return m_DeltaTime; }
    float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale < 0.0f ? 0.0f : scale; }
    // Scaled time accumulated at the start of the current frame.
    double Time() const { return m_Time; }
    double UnscaledTime() const { return m_UnscaledTime; }
    float FixedTime() const { return static_cast<float>(m_Time); }
    // Seconds since start, at the moment of the call (steady), or as of this frame (fixed).
    double RealTimeSinceStartup() const;
    std::int64_t FrameCount() const { return m_FrameCount; }
    Mode GetMode() const { return m_Mode; }
    float FixedDelta() const { return m_FixedDelta; }

    // Called by the frame loop once at the start of each frame.
    void BeginFrame();

private:
    using SteadyClock = std::chrono::steady_clock;

    Mode m_Mode;
    float m_FixedDelta;
    SteadyClock::time_point m_Start;
    double m_LastFrameReal = 0.0;
    double m_FixedReal = 0.0;
    float m_DeltaTime = 0.0f;
    float m_UnscaledDeltaTime = 0.0f;
    float m_TimeScale = 1.0f;
    double m_Time = 0.0;
    double m_UnscaledTime = 0.0;
    std::int64_t m_FrameCount = 0;
};

} // namespace brumbix::host
