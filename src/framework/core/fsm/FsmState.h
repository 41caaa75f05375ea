#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/fsm/SimpleTypeName.h"
#include "framework/core/utility/TypeName.h"

#include <string>
#include <typeinfo>

namespace brumbix {

template <class T>
class IFsm;

// One state of a machine over an owner of type T, identified by its integer Id. The hooks are empty here;
// the machine calls them through the non-virtual wrappers.
template <class T>
class FsmState {
public:
    virtual ~FsmState() = default;

    virtual int Id() const = 0;
    // The state class's simple name, set when the state joins its machine.
    const std::string& Name() const { return m_Name; }
    // The machine it belongs to, once it joined one.
    IFsm<T>* FSM() const { return m_FSM; }

    void Init(IFsm<T>& fsm) {
        m_FSM = &fsm;
        m_Name = SimpleTypeName(FullTypeName(typeid(*this)));
        OnInit();
    }
    void Enter(ObjectRef userData) { OnEnter(userData); }
    void Execute(float elapseSeconds, float realElapseSeconds) {
        OnExecute(elapseSeconds, realElapseSeconds);
    }
    void Exit() { OnExit(); }
    void Destory() { OnDestory(); }

protected:
    virtual void OnInit() {}
    virtual void OnEnter(ObjectRef userData) { (void)userData; }
    virtual void OnExecute(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    virtual void OnExit() {}
    virtual void OnDestory() {}

private:
    std::string m_Name;
    IFsm<T>* m_FSM = nullptr;
};

} // namespace brumbix
