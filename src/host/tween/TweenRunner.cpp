/*
 * Builds tweens for scene objects, keeps them and advances them once per Update. The factory
 * methods wrap a getter and a setter round an object and pass the tween to Add, which stores it
 * through AddTween. Tweens made while a tick runs wait in m_Added and join m_Tweens when it ends,
 * so the list Update walks keeps its size. A killed tween keeps its entry until an Update sweeps
 * it out, which is why the calls by id and the count test IsActive. One list shared by all runners
 * lets code that holds only a World find its runner.
 */
#include "host/tween/TweenRunner.h"

#include "host/scene/RectTransform.h"
#include "host/scene/Transform.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"

#include <algorithm>
#include <utility>

namespace brumbix::host {

namespace {

// Neither pointer is owned, and world is only a key to compare; nothing here reads through it.
struct RunnerEntry {
    const World* world;
    TweenRunner* runner;
};

// A function-local static is built on first use, so a runner constructed during static
// initialisation still finds the list ready. No lock guards it.
std::vector<RunnerEntry>& Runners() {
    static std::vector<RunnerEntry> runners;
    return runners;
}

} // namespace

TweenRunner::TweenRunner(World& world) {
    Runners().push_back({&world, this});
}

// Matches on the runner rather than the world, so another runner registered for the same world
// keeps its entry.
TweenRunner::~TweenRunner() {
    auto& runners = Runners();
    std::erase_if(runners, [this](const RunnerEntry& entry) { return entry.runner == this; });
}

// The first match wins: with two runners on one world, the older is returned until it is
// destroyed.
TweenRunner* TweenRunner::Of(const World& world) {
    for (const RunnerEntry& entry : Runners()) {
        if (entry.world == &world) {
            return entry.runner;
        }
    }
    return nullptr;
}

// Growing m_Tweens during a tick would change the list under Update's loop, hence the second list.
// Only the owning pointer moves between them, so the reference that Add returns stays good until
// the tween is erased.
void TweenRunner::AddTween(std::unique_ptr<Tween> tween) {
    if (!tween) {
        return;
    }
    (m_Updating ? m_Added : m_Tweens).push_back(std::move(tween));
}

// The lambdas hold a raw pointer, so the transform is also given as the tween's target, which ties
// the tween to its lifetime. The factories below follow the same pattern.
ValueTween<Vector3>& TweenRunner::Move(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return Add(std::make_unique<ValueTween<Vector3>>(
        t, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration));
}

ValueTween<Vector3>& TweenRunner::LocalMove(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return Add(std::make_unique<ValueTween<Vector3>>(
        t, [t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, to,
        duration));
}

ValueTween<Vector2>& TweenRunner::AnchorMove(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Add(std::make_unique<ValueTween<Vector2>>(
        r, [r] { return r->AnchoredPosition(); }, [r](const Vector2& v) { r->SetAnchoredPosition(v); }, to,
        duration));
}

ValueTween<Vector3>& TweenRunner::Scale(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return Add(std::make_unique<ValueTween<Vector3>>(
        t, [t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration));
}

ValueTween<Vector3>& TweenRunner::Rotate(Transform& transform, Vector3 to, float duration) {
    Transform* t = &transform;
    return Add(std::make_unique<ValueTween<Vector3>>(
        t, [t] { return t->LocalEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); }, to,
        duration));
}

ValueTween<float>& TweenRunner::Fade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    return Add(std::make_unique<ValueTween<float>>(
        g, [g] { return g->GetColor().a; }, [g](const float& a) { g->SetAlpha(a); }, to, duration));
}

ValueTween<float>& TweenRunner::Fade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* c = &group;
    return Add(std::make_unique<ValueTween<float>>(
        c, [c] { return c->Alpha(); }, [c](const float& a) { c->SetAlpha(a); }, to, duration));
}

ValueTween<Color>& TweenRunner::Colour(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return Add(std::make_unique<ValueTween<Color>>(
        g, [g] { return g->GetColor(); }, [g](const Color& c) { g->SetColor(c); }, to, duration));
}

// There is no object to read a start from, so the getter is empty and owner serves only as the
// target.
ValueTween<float>& TweenRunner::Value(const HandleTarget* owner, float from, float to, float duration,
                                      std::function<void(float)> set) {
    auto& tween = Add(std::make_unique<ValueTween<float>>(
        owner, ValueTween<float>::Getter{},
        [set = std::move(set)](const float& v) {
            // Calling an empty std::function throws, so a tween without a setter just runs for its
            // timing.
            if (set) {
                set(v);
            }
        },
        to, duration));
    // Needed because the getter is empty: without a start value, ValueTween would use "to" for
    // both ends and the value would not move.
    tween.From(from);
    return tween;
}

TextTween& TweenRunner::Text(const HandleTarget* owner, std::string text, float duration,
                             TextTween::Setter set) {
    return Add(std::make_unique<TextTween>(owner, std::move(set), std::move(text), duration));
}

PathTween& TweenRunner::Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                             bool local) {
    return Add(std::make_unique<PathTween>(transform, std::move(waypoints), duration, local));
}

// Covers m_Added too, so a callback can reach a tween made earlier in the same tick. The size is
// read again on each pass, so outside a tick a tween that an action adds is visited as well, and
// counted if its id matches.
template <class F>
int TweenRunner::ForId(std::string_view id, F&& action) {
    int count = 0;
    // By index over both lists: an action's callback may add tweens.
    for (auto* list : {&m_Tweens, &m_Added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            Tween& tween = *(*list)[i];
            if (tween.IsActive() && tween.Id() == id) {
                ++count;
                action(tween);
            }
        }
    }
    return count;
}

int TweenRunner::Play(std::string_view id) {
    return ForId(id, [](Tween& t) { t.Play(); });
}
int TweenRunner::Pause(std::string_view id) {
    return ForId(id, [](Tween& t) { t.Pause(); });
}
int TweenRunner::Restart(std::string_view id) {
    return ForId(id, [](Tween& t) { t.Restart(); });
}
int TweenRunner::Rewind(std::string_view id) {
    return ForId(id, [](Tween& t) { t.Rewind(); });
}
int TweenRunner::Complete(std::string_view id) {
    return ForId(id, [](Tween& t) { t.Complete(); });
}
int TweenRunner::Kill(std::string_view id) {
    return ForId(id, [](Tween& t) { t.Kill(); });
}

// Entries are left in place, since this may be called from a callback while Update is walking the
// list.
void TweenRunner::KillAll() {
    for (auto* list : {&m_Tweens, &m_Added}) {
        for (auto& tween : *list) {
            tween->Kill();
        }
    }
}

std::size_t TweenRunner::ActiveCount() const {
    std::size_t count = 0;
    for (const auto* list : {&m_Tweens, &m_Added}) {
        count += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const auto& t) { return t->IsActive(); }));
    }
    return count;
}

// A nested call from a callback returns at once; otherwise it would advance tweens twice and erase
// entries under the outer loop.
void TweenRunner::Update(float deltaTime) {
    if (m_Updating) {
        return;
    }
    m_Updating = true;
    for (std::size_t i = 0; i < m_Tweens.size(); ++i) {
        m_Tweens[i]->Advance(deltaTime);
    }
    m_Updating = false;
    // Erasing waits until the loop is done, so indices hold and no tween is freed inside its own
    // Advance. With A, B and C listed, if A's callback kills B and adds D, the list ends as A, C,
    // D, and D first advances in the next Update.
    std::erase_if(m_Tweens, [](const std::unique_ptr<Tween>& t) { return !t->IsActive(); });
    for (auto& added : m_Added) {
        m_Tweens.push_back(std::move(added));
    }
    m_Added.clear();
}

} // namespace brumbix::host
