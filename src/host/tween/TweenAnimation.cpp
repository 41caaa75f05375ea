/*
 * Lets a component described by settings drive a tween on an object found by path. ReadSettings
 * checks the settings and stores them as a whole; MakeTween builds the tween from them the first
 * time it is wanted and keeps a handle to it, as the runner owns the tween itself. The control
 * methods work through that handle, and the ById forms pass the same calls to the matching
 * components found from this object. When the tween completes, Finished looks up the hierarchy for
 * a component to tell.
 */
#include "host/tween/TweenAnimation.h"

#include "host/Console.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/tween/TweenFinishTarget.h"
#include "host/tween/TweenRunner.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/ObjectPath.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(TweenAnimation);

namespace {

// Ties a kind's name in the settings to its enum value and to how many numbers its "to" and "from"
// must hold.
struct KindName {
    std::string_view name;
    TweenKind kind;
    std::size_t values;
};

// A kind added here needs its own case in MakeTween as well, because the tween made there is used
// straight after the switch.
constexpr KindName kKinds[] = {
    {"move", TweenKind::Move, 3},
    {"worldMove", TweenKind::WorldMove, 3},
    {"anchorMove", TweenKind::AnchorMove, 2},
    {"scale", TweenKind::Scale, 3},
    {"rotate", TweenKind::Rotate, 3},
    {"fade", TweenKind::Fade, 1},
    {"colour", TweenKind::Colour, 4},
};

// A value of `count` numbers: a list, or a lone number when one is wanted.
bool ReadValues(const nlohmann::json& json, std::size_t count, std::array<float, 4>& out) {
    if (count == 1 && json.is_number()) {
        out[0] = json.get<float>();
        return true;
    }
    if (!json.is_array() || json.size() != count) {
        return false;
    }
    // On a bad element out may already be partly written, so a caller must drop it when this
    // returns false.
    for (std::size_t i = 0; i < count; ++i) {
        if (!json[i].is_number()) {
            return false;
        }
        out[i] = json[i].get<float>();
    }
    return true;
}

Vector3 V3(const std::array<float, 4>& v) {
    return {v[0], v[1], v[2]};
}

} // namespace

// The running tween is not copied: the copy builds its own when first asked, for the target its
// own object resolves.
std::unique_ptr<Component> TweenAnimation::Clone() const {
    auto copy = std::make_unique<TweenAnimation>();
    copy->m_Settings = m_Settings;
    copy->SetEnabled(IsEnabled());
    return copy;
}

// Everything is read into a local first, and each failure returns before the store at the end, so
// bad settings leave the previous ones whole.
void TweenAnimation::ReadSettings(ComponentSettings& settings) {
    Settings read;
    read.id = settings.String("id");
    const std::string kind = settings.String("kind", "move");
    const KindName* found = nullptr;
    for (const KindName& entry : kKinds) {
        if (entry.name == kind) {
            found = &entry;
        }
    }
    // The kind has to be known before "to" and "from" are read, since it sets how many numbers
    // they need.
    if (found == nullptr) {
        settings.Fail("unknown tween kind \"" + kind + "\"");
        return;
    }
    read.kind = found->kind;
    read.target = settings.String("target");
    const nlohmann::json& json = settings.Json();
    // For example "fade" takes 0.5 or [0.5], while "anchorMove" needs a list of exactly two
    // numbers.
    if (!json.contains("to") || !ReadValues(json["to"], found->values, read.to)) {
        settings.Fail("\"to\" must hold " + std::to_string(found->values) + " numbers for a " + kind +
                      " tween");
        return;
    }
    if (json.contains("from")) {
        std::array<float, 4> from{};
        if (!ReadValues(json["from"], found->values, from)) {
            settings.Fail("\"from\" must hold " + std::to_string(found->values) + " numbers for a " + kind +
                          " tween");
            return;
        }
        read.from = from;
    }
    read.duration = settings.Float("duration", read.duration);
    read.delay = settings.Float("delay", read.delay);
    const std::string ease = settings.String("ease", "Linear");
    if (auto parsed = EaseFromName(ease)) {
        read.ease = *parsed;
    } else {
        settings.Fail("unknown ease \"" + ease + "\"");
        return;
    }
    read.loops = settings.Int("loops", read.loops);
    const std::string loopType = settings.String("loopType", "Restart");
    // "Restart" needs no assignment, and any other word is an error rather than a silent default.
    if (loopType == "Yoyo") {
        read.loopType = LoopType::Yoyo;
    } else if (loopType != "Restart") {
        settings.Fail("unknown loop type \"" + loopType + "\"");
        return;
    }
    read.timeScale = settings.Float("timeScale", read.timeScale);
    read.autoPlay = settings.Bool("autoPlay", read.autoPlay);
    read.notifyFinish = settings.Bool("notifyFinish", read.notifyFinish);
    // The number and flag reads above are not checked one by one, so the settings object is asked
    // once here whether they all went well.
    if (settings.Ok()) {
        m_Settings = std::move(read);
    }
}

// Returns the tween already made while its handle is alive, so new settings shape the motion only
// after Kill has dropped the old tween. Returns null, with an error printed the first time, when
// the runner, the target or the component to animate is missing.
Tween* TweenAnimation::MakeTween() {
    if (Tween* tween = m_Tween.Get()) {
        return tween;
    }
    World* world = GetWorld();
    TweenRunner* runner = world != nullptr ? TweenRunner::Of(*world) : nullptr;
    GameObject* target = ResolvePath(GetGameObject(), m_Settings.target);
    if (runner == nullptr || target == nullptr) {
        Refuse(runner == nullptr ? "has no tween runner" : "finds no target " + m_Settings.target);
        return nullptr;
    }
    const Settings& s = m_Settings;
    Tween* made = nullptr;
    Transform& transform = target->GetTransform();
    switch (s.kind) {
    case TweenKind::Move:
    case TweenKind::WorldMove:
    case TweenKind::Scale:
    case TweenKind::Rotate: {
        // "move" is the local move and "worldMove" the runner's plain Move. The four kinds share a
        // case because each takes a Vector3 for both ends.
        auto& tween = s.kind == TweenKind::Move        ? runner->LocalMove(transform, V3(s.to), s.duration)
                      : s.kind == TweenKind::WorldMove ? runner->Move(transform, V3(s.to), s.duration)
                      : s.kind == TweenKind::Scale     ? runner->Scale(transform, V3(s.to), s.duration)
                                                       : runner->Rotate(transform, V3(s.to), s.duration);
        if (s.from) {
            tween.From(V3(*s.from));
        }
        made = &tween;
        break;
    }
    case TweenKind::AnchorMove: {
        RectTransform* rect = target->GetRectTransform();
        if (rect == nullptr) {
            Refuse("needs a rect to move");
            return nullptr;
        }
        auto& tween = runner->AnchorMove(*rect, {s.to[0], s.to[1]}, s.duration);
        if (s.from) {
            tween.From({(*s.from)[0], (*s.from)[1]});
        }
        made = &tween;
        break;
    }
    case TweenKind::Fade: {
        auto* group = target->GetComponent<CanvasGroup>();
        // A canvas group wins over a graphic on the same object; the graphic is looked for only
        // when there is no group.
        auto* graphic = group == nullptr ? target->GetComponent<Graphic>() : nullptr;
        if (group == nullptr && graphic == nullptr) {
            Refuse("needs a canvas group or a graphic to fade");
            return nullptr;
        }
        auto& tween = group != nullptr ? runner->Fade(*group, s.to[0], s.duration)
                                       : runner->Fade(*graphic, s.to[0], s.duration);
        if (s.from) {
            tween.From((*s.from)[0]);
        }
        made = &tween;
        break;
    }
    case TweenKind::Colour: {
        auto* graphic = target->GetComponent<Graphic>();
        if (graphic == nullptr) {
            Refuse("needs a graphic to colour");
            return nullptr;
        }
        auto& tween = runner->Colour(*graphic, {s.to[0], s.to[1], s.to[2], s.to[3]}, s.duration);
        if (s.from) {
            tween.From({(*s.from)[0], (*s.from)[1], (*s.from)[2], (*s.from)[3]});
        }
        made = &tween;
        break;
    }
    }
    // Auto-kill is off so that a finished tween stays with the runner and can be restarted through
    // m_Tween. A new tween already counts as playing, so one that should wait must be paused after
    // this.
    made->SetDelay(s.delay)
        .SetEase(s.ease)
        .SetLoops(s.loops, s.loopType)
        .SetTimeScale(s.timeScale)
        .SetId(s.id)
        .SetAutoKill(false)
        .OnComplete([handle = Handle<TweenAnimation>(this)] {
            // The callback holds a handle, not a plain pointer, because the tween belongs to the
            // runner and may complete after this component is gone.
            if (TweenAnimation* self = handle.Get()) {
                self->Finished();
            }
        });
    m_Tween = Handle<Tween>(made);
    return made;
}

// Prints one error per component: each control call tries MakeTween again, and a broken target
// would otherwise fill the console.
void TweenAnimation::Refuse(const std::string& why) {
    if (!m_Reported) {
        m_Reported = true;
        ConsolePrint(ConsoleLevel::Error,
                     "Tween \"" + m_Settings.id + "\" on " + GetGameObject().Name() + " " + why);
    }
}

void TweenAnimation::Finished() {
    if (!m_Settings.notifyFinish) {
        return;
    }
    // The search starts at this component's own object and goes up through its parents. The first
    // match gets the call and ends the search, so a nearer target hides those above it. What is
    // passed is this component's object, not the one that was animated.
    for (GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            if (auto* target = dynamic_cast<TweenFinishTarget*>(object->GetComponentAt(i))) {
                // Returns straight after the call, so a target that changes the hierarchy does not
                // disturb the loops.
                target->OnTweenPlayFinish(GetGameObject());
                return;
            }
        }
    }
}

// Has no effect on a tween that has completed, as Tween::Play refuses it; Restart is the way to
// run it again.
void TweenAnimation::Play() {
    if (Tween* tween = MakeTween()) {
        tween->Play();
    }
}

// Builds the tween if there is none, so pausing before the first Play leaves it ready but held.
void TweenAnimation::Pause() {
    if (Tween* tween = MakeTween()) {
        tween->Pause();
    }
}

void TweenAnimation::Restart() {
    if (Tween* tween = MakeTween()) {
        tween->Restart();
    }
}

// On a tween not yet made this still builds it and puts the target at the start values, paused.
void TweenAnimation::Rewind() {
    if (Tween* tween = MakeTween()) {
        tween->Rewind();
    }
}

// Does nothing for endless loops. Otherwise the completion callback runs, so Finished is reached
// from here too.
void TweenAnimation::Complete() {
    if (Tween* tween = MakeTween()) {
        tween->Complete();
    }
}

// Uses the handle directly, since building a tween just to stop it would be wasted. After the
// reset the next control call builds a new one from the present settings.
void TweenAnimation::Kill() {
    if (Tween* tween = m_Tween.Get()) {
        tween->Kill();
    }
    m_Tween.Reset();
}

// Runs the action on each animation found with this id, so several sharing an id act together. The
// count is of matches, not successes: one that MakeTween refuses is still counted, and 0 means
// that nothing has the id.
template <class F>
int TweenAnimation::ForId(std::string_view id, F&& action) {
    int count = 0;
    for (TweenAnimation* animation : GetGameObject().GetComponentsInChildren<TweenAnimation>(true)) {
        if (animation->Id() == id) {
            ++count;
            action(*animation);
        }
    }
    return count;
}

int TweenAnimation::PlayById(std::string_view id) {
    return ForId(id, [](TweenAnimation& a) { a.Play(); });
}
int TweenAnimation::PauseById(std::string_view id) {
    return ForId(id, [](TweenAnimation& a) { a.Pause(); });
}
int TweenAnimation::RestartById(std::string_view id) {
    return ForId(id, [](TweenAnimation& a) { a.Restart(); });
}
int TweenAnimation::RewindById(std::string_view id) {
    return ForId(id, [](TweenAnimation& a) { a.Rewind(); });
}
int TweenAnimation::CompleteById(std::string_view id) {
    return ForId(id, [](TweenAnimation& a) { a.Complete(); });
}

// The first enabling builds the tween; later ones restart the one kept, going back to the start
// values and waiting out the delay again. Without autoPlay a tween paused by OnDisable stays
// paused until it is told to play.
void TweenAnimation::OnEnable() {
    if (!m_Settings.autoPlay) {
        return;
    }
    if (Tween* tween = m_Tween.Get()) {
        tween->Restart();
    } else if (Tween* made = MakeTween()) {
        made->Play();
    }
}

// Pauses only a tween that exists, so disabling an unused component builds nothing.
void TweenAnimation::OnDisable() {
    if (Tween* tween = m_Tween.Get()) {
        tween->Pause();
    }
}

void TweenAnimation::OnDestroy() {
    // The runner owns the tween and would go on ticking it after this component is gone.
    Kill();
}

} // namespace brumbix::host
