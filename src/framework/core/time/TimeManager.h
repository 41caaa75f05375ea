#pragma once

#include "framework/core/registry/GameModule.h"

#include <cstdint>

namespace brumbix {

// The game's steady clock: whole seconds and milliseconds of real time since the module was created,
// recomputed once per frame so that every reader in a frame sees the same values.
class TimeManager final : public GameModule {
public:
    TimeManager();

    // As of the last frame step; 0 before the first.
    std::uint32_t TotalSeconds() const { return m_TotalSeconds; }
    // 64-bit and computed in double precision, so it keeps millisecond steps however long the game runs.
    std::uint64_t TotalMilliseconds() const { return m_TotalMilliseconds; }

    // The engine's values at the moment of the call, in seconds.
    float DeltaTime() const;
    float UnscaledDeltaTime() const;
    float FixedTime() const;
    float RealTimeSinceStartup() const;

    void SetTimeScale(float timeScale);

    void Update(float elapseSeconds, float realElapseSeconds) override;

private:
    static double EngineRealTime();

    std::uint32_t m_ServerSyncTime = 0;
    double m_SerevrSyncClientTime = 0.0;
    std::uint32_t m_TotalSeconds = 0;
    std::uint64_t m_TotalMilliseconds = 0;
    bool m_StartUp = true;
};

} // namespace brumbix
