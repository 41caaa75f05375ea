#pragma once

#include "host/scene/Handle.h"

#include <memory>

namespace brumbix::host {

class ComponentSettings;
class CopyMap;
class GameObject;
class Routine;
class RoutineHandle;
class Transform;
class World;

// Behaviour attached to a scene object. The object owns it; its hooks run in this order:
// OnCreate once, at the object's first activation in the hierarchy; OnEnable and OnDisable each time the
// component becomes live or stops being live (object active in the hierarchy and component enabled);
// OnStart once, in the first frame after it first became live, before its first OnUpdate; OnUpdate and
// OnEndOfFrame once per frame while live; OnDestroy when its object is destroyed, if OnCreate ran.
class Component : public HandleTarget {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *m_Object; }
    Transform& GetTransform() const;
    // Null for a component of a template.
    World* GetWorld() const;

    bool IsEnabled() const { return m_Enabled; }
    // Runs OnEnable or OnDisable inside the call when the component becomes live or stops being live.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Live; }
    // True from the moment its object's destruction began.
    bool IsDestroyed() const { return m_Destroyed; }

    // Runs the routine's first step at once; its later steps run from the frame loop until it ends, is
    // stopped, or the object leaves the active hierarchy. On an object that is not active in the
    // hierarchy nothing runs and the handle reads as not running.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // A new component of the same type and settings, not attached and with no lifecycle run.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a tree is copied: points references into the source tree at their copies.
    virtual void OnCopied(const CopyMap& map) { (void)map; }
    // Reads the component's settings from a template; errors go through settings.Fail.
    virtual void ReadSettings(ComponentSettings& settings) { (void)settings; }

protected:
    Component() = default;
    // Copies settings only: the copy is detached, not created and not started.
    Component(const Component& other) : HandleTarget(other), m_Enabled(other.m_Enabled) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineRunner;

    GameObject* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    bool m_Ended = false;
    int m_UpdateIndex = -1;
    int m_StartIndex = -1;
    int m_RoutineCount = 0;
};

// Gives Derived its Clone by copy construction.
template <class Derived, class Base = Component>
class CopyableComponent : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

} // namespace brumbix::host
