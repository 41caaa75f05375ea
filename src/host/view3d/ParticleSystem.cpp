/*
 * Moves the object's children as particles inside a box centred on it, in local coordinates. Play
 * scatters them the first time and shows them, OnUpdate steps them while playing, and Stop hides
 * them where they are, so a later Play carries on from there.
 */
#include "host/view3d/ParticleSystem.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::ReadSettings(ComponentSettings& settings) {
    m_Size = settings.Vec3("size", m_Size);
    m_Velocity = settings.Vec3("velocity", m_Velocity);
    m_SpeedSpread = settings.Float("speedSpread", m_SpeedSpread);
    m_Seed = static_cast<std::uint32_t>(settings.Int("seed", 1));
    m_PlayOnAwake = settings.Bool("playOnAwake", true);
    if (m_SpeedSpread < 0.0f || m_SpeedSpread > 1.0f) {
        settings.Fail("\"speedSpread\" must be 0 to 1");
    }
}

// Divides the low 24 bits by 2^24, which a float holds exactly, so the result is at least 0 and
// below 1.
float ParticleSystem::Random01() {
    // A small xorshift keeps runs the same from one start to the next.
    m_Seed ^= m_Seed << 13;
    m_Seed ^= m_Seed >> 17;
    m_Seed ^= m_Seed << 5;
    return static_cast<float>(m_Seed & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::Scatter() {
    m_Scattered = true;
    // Xorshift maps zero to zero, so a zero seed would put every particle in the same corner.
    if (m_Seed == 0) {
        m_Seed = 1;
    }
    for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i) {
        GameObject* child = GetGameObject().GetChild(i);
        // Braced values are evaluated left to right, so x, y and z draw in a fixed order and a
        // seed gives the same layout each time.
        child->GetTransform().SetLocalPosition(
            {(Random01() - 0.5f) * m_Size.x, (Random01() - 0.5f) * m_Size.y, (Random01() - 0.5f) * m_Size.z});
    }
}

void ParticleSystem::Play() {
    if (!m_Scattered) {
        Scatter();
    }
    m_Playing = true;
    for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i) {
        GetGameObject().GetChild(i)->SetActive(true);
    }
}

void ParticleSystem::Stop() {
    m_Playing = false;
    for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i) {
        GetGameObject().GetChild(i)->SetActive(false);
    }
}

void ParticleSystem::OnEnable() {
    // With playOnAwake off, a system that was playing when disabled still resumes.
    if (m_PlayOnAwake || m_Playing) {
        Play();
    }
}

// The spread only slows particles: at 0.4, children 0 to 6 move at 1.0 down to 0.6 of the
// velocity, and child 7 starts again at 1.0.
void ParticleSystem::Simulate(float dt) {
    const Vector3 half{m_Size.x * 0.5f, m_Size.y * 0.5f, m_Size.z * 0.5f};
    const std::size_t count = GetGameObject().ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        Transform& transform = GetGameObject().GetChild(i)->GetTransform();
        // Each particle keeps its own speed, from its place in the list.
        const float share = 1.0f - m_SpeedSpread * static_cast<float>(i % 7) / 6.0f;
        Vector3 p = transform.LocalPosition();
        p.x += m_Velocity.x * share * dt;
        p.y += m_Velocity.y * share * dt;
        p.z += m_Velocity.z * share * dt;
        float* axes[3] = {&p.x, &p.y, &p.z};
        const float halves[3] = {half.x, half.y, half.z};
        for (int a = 0; a < 3; ++a) {
            // An axis without extent is not wrapped: shifting by a width of zero would never end
            // the loops below.
            if (halves[a] <= 0.0f) {
                continue;
            }
            // Shifting by the full width keeps the overshoot: with a half of 10, 10.5 becomes
            // -9.5. It repeats for a step longer than the box.
            while (*axes[a] > halves[a]) {
                *axes[a] -= 2.0f * halves[a];
            }
            while (*axes[a] < -halves[a]) {
                *axes[a] += 2.0f * halves[a];
            }
        }
        transform.SetLocalPosition(p);
    }
}

void ParticleSystem::OnUpdate() {
    if (m_Playing && GetWorld() != nullptr) {
        Simulate(GetWorld()->DeltaTime() * simulationSpeed);
    }
}

} // namespace brumbix::host
