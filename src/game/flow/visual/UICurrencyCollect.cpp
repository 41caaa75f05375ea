/*
 * Runs the currency burst as one routine: icons are copied under a temporary parent, spread to
 * random points, pause, then fly to the target. BoombToCollectCurrency starts it and ignores calls
 * while one is running. At the end the arrival callback is called and the whole effect object is
 * destroyed, whereas StopAni removes only the icons' parent and keeps the effect object.
 */
#include "game/flow/visual/UICurrencyCollect.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(UICurrencyCollect);

namespace {

std::function<host::Vector3()>& PointSource() {
    static std::function<host::Vector3()> source;
    return source;
}

host::Vector3 InsideUnitCircle() {
    // A source set through SetRandomPoint replaces the generator; setting an empty function brings
    // the generator back.
    if (PointSource()) {
        return PointSource()();
    }
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // Points are drawn in the square from -1 to 1 and redrawn until one falls in the circle, which
    // spreads them evenly over its area; about 79% of draws pass.
    for (;;) {
        const host::Vector3 p{unit(engine), unit(engine), 0.0f};
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

host::Vector3 Lerp(host::Vector3 a, host::Vector3 b, float t) {
    // The last frame usually overshoots its duration; the clamp makes it land exactly on b.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

} // namespace

void UICurrencyCollect::SetRandomPoint(std::function<host::Vector3()> source) {
    PointSource() = std::move(source);
}

void UICurrencyCollect::ReadSettings(host::ComponentSettings& settings) {
    maxIcon = settings.Int("maxIcon", maxIcon);
    minIcon = settings.Int("minIcon", minIcon);
    maxCurrency = settings.Int("maxCurrency", maxCurrency);
    range = settings.Float("range", range);
    timeToBoom = settings.Float("timeToBoom", timeToBoom);
    timeToStop = settings.Float("timeToStop", timeToStop);
    timeToCollect = settings.Float("timeToCollect", timeToCollect);
    prefab.SetPath(settings.String("prefab"));
    // IconCount relies on this: maxCurrency is its divisor, and std::clamp needs minIcon to be no
    // greater than maxIcon.
    if (maxCurrency <= 0 || minIcon < 0 || maxIcon < minIcon || maxIcon > 200) {
        settings.Fail("needs \"maxCurrency\" above 0 and 0 <= \"minIcon\" <= \"maxIcon\" <= 200");
    }
}

void UICurrencyCollect::OnStart() {
    _startPos = {};
    if (host::GameObject* model = prefab.Get(GetGameObject())) {
        model->SetActive(false);
    }
}

// Scales the count to maxIcon and bounds the result. With the defaults 500 gives 10 icons, 100
// gives 2 and is raised to 3, and 5000 gives 20.
int UICurrencyCollect::IconCount(int count) const {
    const float share = maxCurrency > 0 ? static_cast<float>(count) / static_cast<float>(maxCurrency) : 0.0f;
    // Bounded while still a float, because converting a float outside the int range is undefined.
    // The margin of one on either side leaves the final limits to the int clamp.
    const float icons =
        std::clamp(share * static_cast<float>(maxIcon), -1.0f, static_cast<float>(maxIcon) + 1.0f);
    return std::clamp(static_cast<int>(icons), minIcon, maxIcon);
}

void UICurrencyCollect::BoombToCollectCurrency(int count, host::Vector3 to) {
    host::World* world = GetWorld();
    if (m_Ani.IsRunning() || world == nullptr) {
        return;
    }
    host::GameObject& parent = world->CreateObject("parentOfCurrency", &GetGameObject());
    parent.GetTransform().SetLocalPosition(_startPos);
    parent.GetTransform().SetLocalScale(host::Vector3::One());
    // Burst reads m_Parent, so it must be set before the routine starts.
    m_Parent = &parent;
    m_Ani = StartRoutine(Burst(IconCount(count), to));
}

host::Routine UICurrencyCollect::Burst(int icons, host::Vector3 to) {
    host::World* world = GetWorld();
    host::GameObject* model = prefab.Get(GetGameObject());
    host::GameObject* parent = m_Parent.Get();
    m_Icons.clear();
    m_Targets.clear();
    if (model != nullptr && parent != nullptr) {
        for (int i = 0; i < icons; ++i) {
            host::GameObject* icon = world->Instantiate(*model, parent);
            if (icon == nullptr) {
                continue;
            }
            // The model was hidden in OnStart, so its copies have to be switched on.
            icon->SetActive(true);
            icon->GetTransform().SetPosition(parent->GetTransform().Position());
            icon->GetTransform().SetLocalScale(host::Vector3::One());
            m_Icons.emplace_back(icon);
            const host::Vector3 offset = InsideUnitCircle();
            const host::Vector3 start = icon->GetTransform().Position();
            // Pushed together with the icon, so index i means the same icon in both vectors; a
            // failed copy adds to neither.
            m_Targets.push_back({start.x + offset.x * range, start.y + offset.y * range, start.z});
        }
    }
    float time = 0.0f;
    while (time < timeToBoom) {
        time += GetWorld()->DeltaTime();
        for (std::size_t i = 0; i < m_Icons.size(); ++i) {
            if (host::GameObject* icon = m_Icons[i].Get()) {
                // Each step starts from the icon's current position, not from the centre, so the
                // motion is front-loaded: with 0.3 seconds and frames of 0.1 the icon has covered
                // about 1/3, then 7/9, then the whole way.
                icon->GetTransform().SetPosition(Lerp(icon->GetTransform().Position(), m_Targets[i],
                                                      timeToBoom > 0.0f ? time / timeToBoom : 1.0f));
            }
        }
        co_await host::WaitFrame{};
    }
    co_await host::WaitSeconds{timeToStop};
    // m_Targets now changes meaning: it holds where each icon starts its flight. A vanished icon
    // gets a zero entry that only keeps the indices aligned.
    for (std::size_t i = 0; i < m_Icons.size(); ++i) {
        m_Targets[i] = m_Icons[i] ? m_Icons[i].Get()->GetTransform().Position() : host::Vector3{};
    }
    time = 0.0f;
    while (time < timeToCollect) {
        time += GetWorld()->DeltaTime();
        for (std::size_t i = 0; i < m_Icons.size(); ++i) {
            if (host::GameObject* icon = m_Icons[i].Get()) {
                // From a fixed start this is an even flight: after 0.25 of 0.5 seconds an icon is
                // halfway.
                icon->GetTransform().SetPosition(
                    Lerp(m_Targets[i], to, timeToCollect > 0.0f ? time / timeToCollect : 1.0f));
            }
        }
        co_await host::WaitFrame{};
    }
    m_Icons.clear();
    if (m_Arrived) {
        // The callback is moved out and the member cleared before the call, so it runs once and
        // may itself set a new one.
        const std::function<void()> arrived = std::move(m_Arrived);
        m_Arrived = nullptr;
        arrived();
    }
    GetWorld()->Destroy(&GetGameObject());
}

// Cuts a running burst short without calling the arrival callback; does nothing when none runs.
void UICurrencyCollect::StopAni() {
    if (!m_Ani.IsRunning()) {
        return;
    }
    // The routine is stopped before the parent and its icons are destroyed under it.
    StopAllRoutines();
    m_Ani = {};
    m_Icons.clear();
    if (host::GameObject* parent = m_Parent.Get()) {
        GetWorld()->DestroyImmediate(parent);
    }
    m_Parent.Reset();
}

} // namespace brumbix
