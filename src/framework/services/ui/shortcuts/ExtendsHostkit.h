#pragma once

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"

namespace brumbix {

// Get-or-add of a component, on an object or on any component of it; null for a missing object.
class ExtendsHostkit final {
public:
    ExtendsHostkit() = delete;

    template <class T>
    static T* GetOrAddComponent(host::GameObject* object) {
        if (object == nullptr || object->IsDestroyed()) {
            return nullptr;
        }
        return &object->GetOrAddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(host::Component* component) {
        return component != nullptr && !component->IsDestroyed()
                   ? GetOrAddComponent<T>(&component->GetGameObject())
                   : nullptr;
    }
};

} // namespace brumbix
