#pragma once

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"

namespace brumbix {

// The first component of the object that implements Listener (a window's or panel's component), as a
// component; none when the object has none.
template <class Listener>
host::Component* FindListenerOn(const host::GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        host::Component* component = object->GetComponentAt(i);
        if (dynamic_cast<Listener*>(component) != nullptr) {
            return component;
        }
    }
    return nullptr;
}

} // namespace brumbix
