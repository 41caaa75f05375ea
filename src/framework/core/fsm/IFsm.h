#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/fsm/FsmBase.h"
#include "framework/core/fsm/FsmState.h"

#include <vector>

namespace brumbix {

// A state machine over an owner of type T, as its states and users see it.
template <class T>
class IFsm : public FsmBase {
public:
    using FsmBase::FsmBase;

    virtual T& Owner() const = 0;
    // The running state, or null.
    virtual FsmState<T>* CurrentState() const = 0;
    // The state left by the most recent change, or null.
    virtual FsmState<T>* LastState() const = 0;
    virtual void Start(int stateId, ObjectRef userData = {}) = 0;
    virtual bool HasState(int stateId) const = 0;
    virtual FsmState<T>* GetState(int stateId) const = 0;
    virtual std::vector<FsmState<T>*> GetAllStates() const = 0;
    // Empties results, then fills it.
    virtual void GetAllStates(std::vector<FsmState<T>*>& results) const = 0;
    virtual void Change(int stateId, ObjectRef userData = {}) = 0;
};

} // namespace brumbix
