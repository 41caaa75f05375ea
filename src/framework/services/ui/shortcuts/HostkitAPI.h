#pragma once

#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/scene/GameObject.h"
#include "host/scene/Routine.h"
#include "host/scene/Vector3.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix::host {
class Component;
class Template;
class Transform;
} // namespace brumbix::host

namespace brumbix::Utility {

// Safe shortcuts on scene objects and transforms: each does nothing (or answers none) when its target is
// missing, that is null or already being destroyed.
class HostkitAPI final {
public:
    HostkitAPI() = delete;

    // Only when the own active flag differs.
    static void SetActive(host::GameObject* object, bool value);
    static void SetActive(host::Component* component, bool value);
    static void SetEnabled(host::Component* behaviour, bool value);
    // At the end of the frame, or at once.
    static void Destory(host::GameObject* obj);
    static void DestoryImmediate(host::GameObject* obj);

    // A copy of child (a template or a live object) under parent, placed as SetParent places it; none
    // when either is missing.
    static host::GameObject* AddChild(host::GameObject* parent, const host::GameObject* child);
    static host::GameObject* AddChild(host::GameObject* parent, const host::Template* child);
    // child under parent, at local position 0, rotation 0 and scale 1.
    static void SetParent(host::GameObject* parent, host::GameObject* child);

    static void SetLocalScale(host::GameObject* object, host::Vector3 value);
    static void SetLocalScale(host::Component* component, host::Vector3 value);
    static void SetLocalPosition(host::Component* component, host::Vector3 value);
    // Euler angles in degrees.
    static void SetLocalRotation(host::Component* component, host::Vector3 value);

    // The child path boneName below transform, else the first object of that name at any depth below it.
    static host::Transform* GetChild(host::Transform* transform, std::string_view boneName);

    // Touch number Id (in the order of their ids; the mouse is touch 0): exists and has just begun; does
    // not exist, or has ended or been cancelled; its screen position (z 0), zero when there is none.
    static bool GetMouseButtonDown(int Id);
    static bool GetMouseButtonUp(int Id);
    static host::Vector3 GetMousePosition(int Id);

    // "android": the desktop build is the phone build.
    static std::string PlatformFolderName();

    // A routine (start it on a component) that reads the file at assetPath and then calls callback with
    // its text, or with none when the read failed.
    static host::Routine LoadText(std::string assetPath,
                                  std::function<void(std::optional<std::string>)> callback);

    // The logic object of the object's widget or window component when it is a T; else none.
    template <class T>
    static T* GetBehaviour(host::GameObject* child) {
        if (!Present(child)) {
            return nullptr;
        }
        auto* component = child->GetComponent<VexelBehaviour>();
        return component != nullptr ? dynamic_cast<T*>(component->UIModuleInstance()) : nullptr;
    }
    template <class T>
    static T* GetWindiw(host::GameObject* child) {
        if (!Present(child)) {
            return nullptr;
        }
        auto* component = child->GetComponent<VexelWindow>();
        return component != nullptr ? dynamic_cast<T*>(component->UIModuleInstance()) : nullptr;
    }

    static bool Present(const host::GameObject* object) {
        return object != nullptr && !object->IsDestroyed();
    }
    static bool Present(const host::Component* component);
};

} // namespace brumbix::Utility
