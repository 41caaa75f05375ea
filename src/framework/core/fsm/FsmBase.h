#pragma once

#include <string>

namespace brumbix {

class FsmManager;

// What every state machine answers whatever its owner's type.
class FsmBase {
public:
    // An empty name becomes the owner type's simple name.
    FsmBase(std::string ownerTypeName, std::string name);
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    virtual const std::string& Name() const { return m_Name; }
    // The owner type's full name.
    const std::string& OwnerTypeName() const { return m_OwnerTypeName; }
    // The owner type's full name, a dot and the name, as errors show the machine.
    std::string FullName() const { return m_OwnerTypeName + "." + m_Name; }

    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    // 0 when no state is current.
    virtual int CurrentStateId() const = 0;
    // Empty when no state is current.
    virtual std::string CurrentStateName() const = 0;
    // Scaled seconds spent in the current state.
    virtual float CurrentStateTime() const = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

private:
    friend class FsmManager;

    std::string m_OwnerTypeName;
    std::string m_Name;
    // The key the state-machine module holds it under.
    std::string m_Key;
};

} // namespace brumbix
