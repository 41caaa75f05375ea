/*
 * Runs a state machine driven by one integer and poses the object's tree from the playing state's
 * clip. ReadSettings fills the state list, SetInteger stores a request in m_Value, and a later
 * Step acts on it through Enter or else advances the clip; OnUpdate feeds Step the world's frame
 * time. Behaviours receive the animator itself and can make requests from inside their calls, so
 * Enter and Step look at the shared fields again after calling them.
 */
#include "host/animation/Animator.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"

#include <map>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Animator);

namespace StateMachineBehaviours {
namespace {
std::map<std::string, Factory, std::less<>>& Factories() {
    // Built on first use, so a Register call from another file's static initialiser works whatever
    // the initialisation order.
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}
} // namespace

void Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found != Factories().end() ? found->second() : nullptr;
}
} // namespace StateMachineBehaviours

// States hold their behaviours by unique_ptr, so each one is cloned. The pending value, current
// index, time and started flag are not taken over; they keep their defaults, and the copy begins
// as if never stepped.
Animator::Animator(const Animator& other)
    : CopyableComponent(other), m_Parameter(other.m_Parameter), m_Entry(other.m_Entry) {
    m_States.reserve(other.m_States.size());
    for (const State& state : other.m_States) {
        State copy{state.name, state.value, state.clip, {}};
        for (const auto& behaviour : state.behaviours) {
            copy.behaviours.push_back(behaviour->Clone());
        }
        m_States.push_back(std::move(copy));
    }
}

void Animator::ReadSettings(ComponentSettings& settings) {
    if (!settings.Has("controller")) {
        return;
    }
    const nlohmann::json& controller = settings.Json()["controller"];
    if (!controller.is_object()) {
        settings.Fail("\"controller\" must be an object");
        return;
    }
    if (const auto parameter = controller.find("parameter"); parameter != controller.end()) {
        if (!parameter->is_string() || parameter->get<std::string>().empty()) {
            settings.Fail("\"controller\" \"parameter\" must be a name");
            return;
        }
        m_Parameter = parameter->get<std::string>();
    }
    if (const auto entry = controller.find("entry");
        entry != controller.end() && entry->is_number_integer()) {
        m_Entry = entry->get<int>();
    }
    const auto states = controller.find("states");
    if (states == controller.end() || !states->is_array()) {
        settings.Fail("\"controller\" needs a \"states\" list");
        return;
    }
    for (const nlohmann::json& s : *states) {
        const auto value = s.is_object() ? s.find("value") : s.end();
        // The object test comes first because value may only be dereferenced once it is known to
        // point at a member. Zero is refused since m_Value uses it for "no request", so such a
        // state could never be asked for.
        if (!s.is_object() || value == s.end() || !value->is_number_integer() || value->get<int>() == 0) {
            settings.Fail("a state needs a \"value\" other than 0");
            return;
        }
        // Built locally and added only after it has read in full, so a state that fails never
        // reaches m_States.
        State state;
        state.value = value->get<int>();
        if (const auto name = s.find("name"); name != s.end() && name->is_string()) {
            state.name = name->get<std::string>();
        }
        if (const auto clip = s.find("clip"); clip != s.end()) {
            if (const Result<void> read = state.clip.Read(*clip); !read) {
                settings.Fail("state \"" + state.name + "\": " + read.error());
                return;
            }
        }
        if (const auto list = s.find("behaviours"); list != s.end()) {
            for (const nlohmann::json& b : *list) {
                const auto type = b.is_object() ? b.find("type") : b.end();
                std::unique_ptr<StateMachineBehaviour> behaviour =
                    type != b.end() && type->is_string()
                        ? StateMachineBehaviours::Create(type->get<std::string>())
                        : nullptr;
                if (!behaviour) {
                    settings.Fail("state \"" + state.name + "\": a behaviour of no known type");
                    return;
                }
                if (const Result<void> read = behaviour->Read(b); !read) {
                    settings.Fail("state \"" + state.name + "\": " + read.error());
                    return;
                }
                state.behaviours.push_back(std::move(behaviour));
            }
        }
        m_States.push_back(std::move(state));
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (name == m_Parameter) {
        m_Value = value;
    }
}

const Animator::State* Animator::CurrentState() const {
    return m_Current < m_States.size() ? &m_States[m_Current] : nullptr;
}

int Animator::CurrentStateValue() const {
    const State* state = CurrentState();
    return state != nullptr ? state->value : 0;
}

float Animator::NormalizedTime() const {
    const State* state = CurrentState();
    // Not wrapped, even for a looping clip: 0.9 s into a clip of length 0.6 gives 1.5.
    return state != nullptr && state->clip.Length() > 0.0f ? m_Time / state->clip.Length() : 0.0f;
}

Animator::State* Animator::FindState(int value) {
    for (State& state : m_States) {
        if (state.value == value) {
            return &state;
        }
    }
    return nullptr;
}

void Animator::Enter(std::size_t index) {
    m_Current = index;
    m_Time = 0.0f;
    State& state = m_States[index];
    // Remembered so that a different value set by a behaviour during the calls below can be told
    // from the request being served.
    const int asked = m_Value;
    const AnimatorStateInfo info{state.value, 0.0f};
    for (const auto& behaviour : state.behaviours) {
        behaviour->OnStateEnter(*this, info);
    }
    // Uses up the request, or the next Step would enter the state again. A follow-up request for
    // another state survives. When the entry state starts without a request, asked is 0 and
    // nothing is cleared.
    if (m_Value == asked && asked == state.value) {
        m_Value = 0;
    }
    state.clip.Sample(GetGameObject(), 0.0f);
}

void Animator::Step(float deltaTime) {
    if (m_States.empty()) {
        return;
    }
    if (!m_Started) {
        m_Started = true;
        // Index 0 stands when no state has the entry value, as with the default m_Entry of 0,
        // which ReadSettings allows no state to have.
        std::size_t entry = 0;
        for (std::size_t i = 0; i < m_States.size(); ++i) {
            if (m_States[i].value == m_Entry) {
                entry = i;
            }
        }
        // A request made before the first step wins over the entry state, whose behaviours are
        // then not called.
        if (m_Value == 0) {
            Enter(entry);
            return;
        }
    }
    // A value matching no state stays pending and is looked up again on each step while the
    // current clip plays on.
    if (m_Value != 0) {
        for (std::size_t i = 0; i < m_States.size(); ++i) {
            if (m_States[i].value == m_Value) {
                Enter(i);
                return;
            }
        }
    }
    // Holds while m_Current is still SIZE_MAX, when no state has been entered yet.
    if (m_Current >= m_States.size()) {
        return;
    }
    m_Time += deltaTime;
    State& state = m_States[m_Current];
    state.clip.Sample(GetGameObject(), m_Time);
    const AnimatorStateInfo info{state.value, NormalizedTime()};
    for (const auto& behaviour : state.behaviours) {
        behaviour->OnStateUpdate(*this, info);
        // A behaviour can change the current state, for example by calling Step; the rest of the
        // old state's behaviours must then not be updated.
        if (m_Current >= m_States.size() || &m_States[m_Current] != &state) {
            break;
        }
    }
}

void Animator::OnUpdate() {
    if (GetWorld() != nullptr) {
        Step(GetWorld()->DeltaTime());
    }
}

} // namespace brumbix::host
