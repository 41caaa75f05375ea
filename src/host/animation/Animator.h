#pragma once

#include "host/animation/AnimationClip.h"
#include "host/animation/StateMachineBehaviour.h"
#include "host/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace brumbix::host {

// Plays the states of a small controller on its object's tree. The controller has one integer parameter;
// when it holds a state's value (never 0) the animator enters that state (again, if it is the one
// playing) and plays its clip, and the parameter goes back to 0 unless a behaviour of the state set it.
// A clip that does not loop holds its last pose. Time runs with the scaled frame time.
//
// Settings: "controller": {"parameter": "Action", "entry": 1, "states": [
//     {"name": "Idle", "value": 2, "clip": {clip as AnimationClip reads it},
//      "behaviours": [{"type": "ActionParamBehaviour", ...its fields}]}, ...]}
class Animator final : public CopyableComponent<Animator> {
public:
    struct State {
        std::string name;
        int value = 0;
        AnimationClip clip;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };

    Animator() = default;
    // The copy plays the same states with behaviours of its own, from the entry state.
    Animator(const Animator& other);

    void ReadSettings(ComponentSettings& settings) override;

    const std::string& ParameterName() const { return m_Parameter; }
    int GetInteger() const { return m_Value; }
    // Sets the parameter; names other than the controller's are ignored.
    void SetInteger(std::string_view name, int value);

    // The state playing; null before the first update or without states.
    const State* CurrentState() const;
    int CurrentStateValue() const;
    float NormalizedTime() const;
    std::size_t StateCount() const { return m_States.size(); }
    State* FindState(int value);

    // One step: a transition if the parameter asks for one, then the clip and the state's behaviours.
    void Step(float deltaTime);

protected:
    void OnUpdate() override;

private:
    void Enter(std::size_t index);

    std::string m_Parameter = "Action";
    int m_Entry = 0;
    std::vector<State> m_States;
    int m_Value = 0;
    std::size_t m_Current = SIZE_MAX;
    float m_Time = 0.0f;
    bool m_Started = false;
};

} // namespace brumbix::host
