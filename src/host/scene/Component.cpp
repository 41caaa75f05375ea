/*
 * Passes a component's enabling and routine requests on to the World of its object. Without a
 * world, enabling only sets the flag and the routine calls do nothing.
 */
#include "host/scene/Component.h"

#include "host/scene/GameObject.h"
#include "host/scene/Routine.h"
#include "host/scene/World.h"

namespace brumbix::host {

// Needs an attached object, whereas GetWorld accepts a detached component and returns null.
Transform& Component::GetTransform() const {
    return m_Object->GetTransform();
}

World* Component::GetWorld() const {
    return m_Object != nullptr ? m_Object->GetWorld() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    if (World* world = GetWorld()) {
        world->SetEnabled(*this, enabled);
    } else {
        m_Enabled = enabled;
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    World* world = GetWorld();
    if (world == nullptr) {
        return {};
    }
    return world->Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (World* world = GetWorld()) {
        RoutineState* state = routine.State();
        // A handle to another component's routine is ignored, so a component can stop only its
        // own.
        if (state != nullptr && state->Owner() == this) {
            world->Routines().Stop(routine);
        }
    }
}

void Component::StopAllRoutines() {
    if (World* world = GetWorld(); world != nullptr && m_RoutineCount > 0) {
        world->Routines().StopAll(*this);
    }
}

} // namespace brumbix::host
