/*
 * Wraps common scene, touch and file operations so that callers need not check their targets
 * first. The object calls go through Present and then act on the object, its transform or its
 * world. The AddChild overloads both finish in SetParent, and the mouse calls share one touch
 * lookup. LoadText differs in running as a routine, delivering its result through a callback after
 * the read finishes.
 */
#include "framework/services/ui/shortcuts/HostkitAPI.h"

#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"
#include "host/asset/ReadRequest.h"
#include "host/scene/Component.h"
#include "host/scene/Template.h"
#include "host/scene/Transform.h"
#include "host/scene/World.h"

#include <memory>
#include <utility>

namespace brumbix::Utility {

bool HostkitAPI::Present(const host::Component* component) {
    return component != nullptr && !component->IsDestroyed();
}

void HostkitAPI::SetActive(host::GameObject* object, bool value) {
    // Compares the object's own flag, not whether its parents are active, so a matching flag skips
    // the call even under an inactive parent.
    if (Present(object) && object->ActiveSelf() != value) {
        object->SetActive(value);
    }
}

void HostkitAPI::SetActive(host::Component* component, bool value) {
    if (Present(component)) {
        SetActive(&component->GetGameObject(), value);
    }
}

void HostkitAPI::SetEnabled(host::Component* behaviour, bool value) {
    if (Present(behaviour)) {
        behaviour->SetEnabled(value);
    }
}

void HostkitAPI::Destory(host::GameObject* obj) {
    // The world carries out the destruction, so an object that belongs to none is left alone.
    if (Present(obj) && obj->GetWorld() != nullptr) {
        obj->GetWorld()->Destroy(obj);
    }
}

void HostkitAPI::DestoryImmediate(host::GameObject* obj) {
    if (Present(obj) && obj->GetWorld() != nullptr) {
        obj->GetWorld()->DestroyImmediate(obj);
    }
}

host::GameObject* HostkitAPI::AddChild(host::GameObject* parent, const host::GameObject* child) {
    if (!Present(parent) || !Present(child) || parent->GetWorld() == nullptr) {
        return nullptr;
    }
    // The copy is made without a parent; SetParent then attaches it and resets its placement, so
    // the source's own position, rotation and scale do not carry over.
    host::GameObject* copy = parent->GetWorld()->Instantiate(*child, nullptr);
    SetParent(parent, copy);
    return copy;
}

host::GameObject* HostkitAPI::AddChild(host::GameObject* parent, const host::Template* child) {
    if (!Present(parent) || child == nullptr || parent->GetWorld() == nullptr) {
        return nullptr;
    }
    host::GameObject* copy = parent->GetWorld()->Instantiate(*child, nullptr);
    SetParent(parent, copy);
    return copy;
}

void HostkitAPI::SetParent(host::GameObject* parent, host::GameObject* child) {
    if (!Present(parent) || !Present(child)) {
        return;
    }
    child->SetParent(parent, false);
    // Set after the parent changes, because local values are relative to the parent.
    host::Transform& transform = child->GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
    transform.SetLocalScale(host::Vector3::One());
}

void HostkitAPI::SetLocalScale(host::GameObject* object, host::Vector3 value) {
    if (Present(object)) {
        object->GetTransform().SetLocalScale(value);
    }
}

void HostkitAPI::SetLocalScale(host::Component* component, host::Vector3 value) {
    if (Present(component)) {
        component->GetTransform().SetLocalScale(value);
    }
}

void HostkitAPI::SetLocalPosition(host::Component* component, host::Vector3 value) {
    if (Present(component)) {
        component->GetTransform().SetLocalPosition(value);
    }
}

void HostkitAPI::SetLocalRotation(host::Component* component, host::Vector3 value) {
    if (Present(component)) {
        component->GetTransform().SetLocalEulerAngles(value);
    }
}

host::Transform* HostkitAPI::GetChild(host::Transform* transform, std::string_view boneName) {
    if (!Present(transform)) {
        return nullptr;
    }
    host::GameObject& object = transform->GetGameObject();
    // The path lookup goes first, so a direct match wins over an object of the same name deeper in
    // the tree.
    host::GameObject* found = object.Find(boneName);
    if (found == nullptr) {
        found = object.FindDeep(boneName);
    }
    return found != nullptr ? &found->GetTransform() : nullptr;
}

namespace {

const host::Touch* TouchAt(int id) {
    // Negative ids are refused before the cast, since -1 as a std::size_t would become a huge
    // index. Without a running GameEntry there is no input to ask, so the answer is no touch.
    if (id < 0 || !GameEntry::Exists()) {
        return nullptr;
    }
    return GameEntry::Host().Ui().Input().GetTouch(static_cast<std::size_t>(id));
}

} // namespace

bool HostkitAPI::GetMouseButtonDown(int Id) {
    const host::Touch* touch = TouchAt(Id);
    return touch != nullptr && touch->phase == host::TouchPhase::Began;
}

bool HostkitAPI::GetMouseButtonUp(int Id) {
    const host::Touch* touch = TouchAt(Id);
    // A missing touch counts as up, so this stays true on every frame without that touch, not just
    // on the frame of release.
    return touch == nullptr || touch->phase == host::TouchPhase::Ended ||
           touch->phase == host::TouchPhase::Canceled;
}

host::Vector3 HostkitAPI::GetMousePosition(int Id) {
    const host::Touch* touch = TouchAt(Id);
    return touch != nullptr ? host::Vector3{touch->position.x, touch->position.y, 0.0f} : host::Vector3{};
}

std::string HostkitAPI::PlatformFolderName() {
    return "android";
}

// The path and callback are taken by value so that the routine's frame owns them while it is
// suspended; references could outlive the caller's objects.
host::Routine HostkitAPI::LoadText(std::string assetPath,
                                   std::function<void(std::optional<std::string>)> callback) {
    // The routine's frame owns the request, which keeps the raw pointer in polled valid across the
    // wait.
    std::unique_ptr<host::ReadRequest> request = host::FileReadRequest::Start(assetPath);
    // The request polls itself; the wait asks through a const view.
    struct Polled {
        host::ReadRequest* request;
        bool IsDone() const { return request->IsDone(); }
    } const polled{request.get()};
    co_await host::WaitDone{polled};
    // Checked only after the wait, so without a callback the file is still read and its result
    // dropped.
    if (!callback) {
        co_return;
    }
    if (request->HasError()) {
        // No value means the read failed; an empty file arrives as an empty string instead.
        callback(std::nullopt);
        co_return;
    }
    const std::vector<std::uint8_t> bytes = request->TakeBytes();
    // Bytes are copied one for one with no decoding, so any zero bytes or byte order mark stay in
    // the text.
    callback(std::string(bytes.begin(), bytes.end()));
}

} // namespace brumbix::Utility
