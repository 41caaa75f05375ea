#include "host/FrameTime.h"

namespace brumbix::host {

FrameTime::FrameTime(Mode mode, float fixedDelta)
    : m_Mode(mode), m_FixedDelta(fixedDelta), m_Start(SteadyClock::now()) {}

double FrameTime::RealTimeSinceStartup() const {
    if (m_Mode == Mode::Fixed) {
        return m_FixedReal;
    }
    return std::chrono::duration<double>(SteadyClock::now() - m_Start).count();
}

void FrameTime::BeginFrame() {
    if (m_FrameCount > 0) {
        double unscaled = 0.0;
        if (m_Mode == Mode::Fixed) {
            // The frame time asked for, however long: it is the whole point of a fixed-step run.
            unscaled = m_FixedDelta;
            m_FixedReal += unscaled;
        } else {
            const double now = RealTimeSinceStartup();
            unscaled = now - m_LastFrameReal;
            m_LastFrameReal = now;
            // A frame longer than a third of a second (a debugger stop, a dragged window) counts as one.
            if (unscaled > 1.0 / 3.0) {
                unscaled = 1.0 / 3.0;
            }
        }
        m_UnscaledDeltaTime = static_cast<float>(unscaled);
    } else {
        m_LastFrameReal = RealTimeSinceStartup();
        m_UnscaledDeltaTime = m_Mode == Mode::Fixed ? m_FixedDelta : 0.0f;
    }
    m_DeltaTime = m_UnscaledDeltaTime * m_TimeScale;
    m_Time += m_DeltaTime;
    m_UnscaledTime += m_UnscaledDeltaTime;
    ++m_FrameCount;
}

} // namespace brumbix::host
