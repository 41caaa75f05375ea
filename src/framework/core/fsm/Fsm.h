/*
 * Runs one current state at a time out of a fixed set that the machine owns. The constructor
 * checks the set and then initialises each state; Start enters the first one, Update adds up its
 * time and executes it, and Change exits it and enters another. Shutdown exits the current state,
 * ends all of them and empties the set, after which Start finds no state and throws. Hooks may
 * call back into the machine, so Start, Change and Update touch no member after their last hook
 * call.
 */
#pragma once

#include "framework/core/base/GameException.h"
#include "framework/core/event/ObjectRef.h"
#include "framework/core/fsm/IFsm.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/core/utility/TypeName.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brumbix {

// A finite state machine over an owner of type T. It starts stopped, runs from Start until shut down and
// changes state only through Change. Misuse throws GameException before anything changes.
template <class T>
class Fsm final : public IFsm<T> {
public:
    using States = std::vector<std::unique_ptr<FsmState<T>>>;

    Fsm(std::string name, T* owner, States states) : IFsm<T>(FullTypeName<T>(), std::move(name)) {
        if (owner == nullptr) {
            throw GameException("FSM owner is invalid.");
        }
        if (states.empty()) {
            throw GameException("FSM states is invalid.");
        }
        // Compares each state with those before it, so a null or a repeated Id is refused before
        // any state is initialised.
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (!states[i]) {
                throw GameException("FSM states is invalid.");
            }
            for (std::size_t j = 0; j < i; ++j) {
                if (states[j]->Id() == states[i]->Id()) {
                    throw GameException(
                        Format("FSM '{0}' state '{1}' is already exist.", this->Name(), states[i]->Id()));
                }
            }
        }
        m_Owner = owner;
        m_States = std::move(states);
        // Runs after the owner and the whole set are in place, so an OnInit hook can already use
        // Owner and GetState for any state.
        for (auto& state : m_States) {
            state->Init(*this);
        }
    }

    T& Owner() const override { return *m_Owner; }
    int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
    bool IsRunning() const override { return m_CurrentState != nullptr; }
    bool IsDestroyed() const override { return m_IsDestroyed; }
    // A state may itself use Id 0; IsRunning tells that apart from a stopped machine.
    int CurrentStateId() const override { return m_CurrentState != nullptr ? m_CurrentState->Id() : 0; }
    std::string CurrentStateName() const override {
        return m_CurrentState != nullptr ? m_CurrentState->Name() : std::string();
    }
    float CurrentStateTime() const override { return m_CurrentStateTime; }
    FsmState<T>* CurrentState() const override { return m_CurrentState; }
    FsmState<T>* LastState() const override { return m_LastState; }

    void Start(int stateId, ObjectRef userData = {}) override {
        if (m_CurrentState != nullptr) {
            throw GameException("FSM is running, can not start again.");
        }
        // Looked up before anything is assigned, so an unknown id throws and leaves the machine
        // stopped.
        FsmState<T>* state = Require(stateId);
        m_CurrentStateTime = 0.0f;
        m_CurrentState = state;
        state->Enter(userData);
    }

    void Change(int stateId, ObjectRef userData = {}) override {
        if (m_CurrentState == nullptr) {
            throw GameException("FSM is not start.");
        }
        if (m_CurrentState->Id() == stateId) {
            throw GameException(Format("FSM target state {0} equals current state.", stateId));
        }
        // Found before the old state exits, so an unknown id leaves the current state running.
        FsmState<T>* next = Require(stateId);
        m_LastState = m_CurrentState;
        // During this hook CurrentState and LastState both give the state being left, and
        // CurrentStateTime still holds its full time.
        m_CurrentState->Exit();
        m_CurrentState = next;
        m_CurrentStateTime = 0.0f;
        // Comes last, so an OnEnter hook may itself call Change and the inner change stands.
        next->Enter(userData);
    }

    bool HasState(int stateId) const override { return GetState(stateId) != nullptr; }
    FsmState<T>* GetState(int stateId) const override {
        for (const auto& state : m_States) {
            if (state->Id() == stateId) {
                return state.get();
            }
        }
        return nullptr;
    }
    std::vector<FsmState<T>*> GetAllStates() const override {
        std::vector<FsmState<T>*> results;
        GetAllStates(results);
        return results;
    }
    // The pointers do not own the states and must not be used after the machine is freed.
    void GetAllStates(std::vector<FsmState<T>*>& results) const override {
        results.clear();
        for (const auto& state : m_States) {
            results.push_back(state.get());
        }
    }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (m_CurrentState == nullptr) {
            return;
        }
        // Added before Execute, so the hook sees this frame included: a first step of 0.5 after
        // entering shows 0.5, not 0.
        m_CurrentStateTime += elapseSeconds;
        m_CurrentState->Execute(elapseSeconds, realElapseSeconds);
    }

    void Shutdown() override {
        if (m_CurrentState != nullptr) {
            m_CurrentState->Exit();
            m_CurrentState = nullptr;
            m_CurrentStateTime = 0.0f;
        }
        // Reaches every state, entered or not, after the current one has exited. A second Shutdown
        // finds the set empty and calls no hooks.
        for (auto& state : m_States) {
            state->Destory();
        }
        // A state may be shutting its own machine down from one of its hooks, so the states live on
        // (out of the machine's view) as long as the machine object does.
        for (auto& state : m_States) {
            m_Retired.push_back(std::move(state));
        }
        m_States.clear();
        // FsmManager's frame step reads this to skip a machine that was shut down earlier in the
        // same step.
        m_IsDestroyed = true;
    }

private:
    FsmState<T>* Require(int stateId) const {
        FsmState<T>* state = GetState(stateId);
        if (state == nullptr) {
            throw GameException(
                Format("FSM '{0}' can not start state '{1}' which is not exist.", this->FullName(), stateId));
        }
        return state;
    }

    T* m_Owner = nullptr;
    States m_States;
    FsmState<T>* m_CurrentState = nullptr;
    float m_CurrentStateTime = 0.0f;
    bool m_IsDestroyed = false;
    // Not cleared by Shutdown; the state it names is then kept alive by m_Retired.
    FsmState<T>* m_LastState = nullptr;
    States m_Retired;
};

} // namespace brumbix
