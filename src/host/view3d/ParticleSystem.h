#pragma once

#include "host/scene/Component.h"
#include "host/scene/Vector3.h"

#include <cstdint>

namespace brumbix::host {

// Streaks that stream through a box: each child object of this one is a particle, placed at random
// across the box and carried along `velocity` at its own speed; one that leaves the box comes back in at
// the other end. Nothing is made while it plays, so it costs nothing to allocate per frame. Stopped, its
// particles hide; playing, they show. Activating the object plays it.
// Settings: "size" (the box, [x, y, z], centred on the object), "velocity" ([x, y, z] units per
// second), "speedSpread" (0..1: each particle's speed varies by up to that share), "seed" (int),
// "playOnAwake" (true).
class ParticleSystem final : public CopyableComponent<ParticleSystem> {
public:
    void ReadSettings(ComponentSettings& settings) override;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    // Moves every particle by one step of dt seconds.
    void Simulate(float dt);
    float simulationSpeed = 1.0f;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    float Random01();
    void Scatter();

    Vector3 m_Size{4.0f, 1.0f, 20.0f};
    Vector3 m_Velocity{0.0f, 0.0f, -20.0f};
    float m_SpeedSpread = 0.4f;
    std::uint32_t m_Seed = 1;
    bool m_PlayOnAwake = true;
    bool m_Playing = false;
    bool m_Scattered = false;
};

} // namespace brumbix::host
