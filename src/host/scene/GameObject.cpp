/*
 * Keeps a tree of named nodes, each owning its children, transform and components. Calls that
 * change the tree or the active flag split on m_World: an object in a world hands most of them
 * over to it, while a template edits its own members and runs no hooks. Reordering siblings is
 * done here for both, on the parent's child list or the world's root list. Each such change raises
 * the version counter beside the list, which lets interrupted walks notice it.
 */
#include "host/scene/GameObject.h"

#include "host/Console.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"

#include <algorithm>

namespace brumbix::host {

namespace {

// Matches one path segment per level: "Panel/Close" gives head "Panel" and rest "Close", and the
// recursion looks for "Close" under each child named "Panel" until one succeeds.
GameObject* FindPath(const GameObject& from, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (std::size_t i = 0; i < from.ChildCount(); ++i) {
        GameObject* child = from.GetChild(i);
        if (child->Name() != head) {
            continue;
        }
        // The last segment is told by the missing slash, not by an empty rest, so "Panel/" goes on
        // to look for a child with an empty name.
        if (slash == std::string_view::npos) {
            return child;
        }
        // Another child of the same name may hold the rest of the path.
        if (GameObject* found = FindPath(*child, rest)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Transform> GameObject::MakeTransform(TransformKind kind) {
    if (kind == TransformKind::Rect) {
        return std::make_unique<RectTransform>();
    }
    return std::make_unique<Transform>();
}

GameObject::GameObject(std::string name, TransformKind kind)
    : GameObject(nullptr, std::move(name), MakeTransform(kind)) {}

GameObject::GameObject(World* world, std::string name, std::unique_ptr<Transform> transform)
    : m_World(world), m_Transform(std::move(transform)), m_Name(std::move(name)) {
    // The transform points back at this object, so the object must stay at one address; its copy
    // constructor is deleted.
    m_Transform->m_Object = this;
    m_Rect = dynamic_cast<RectTransform*>(m_Transform.get());
}

// Children go before their parent, so that nothing below sees a half-freed parent.
GameObject::~GameObject() {
    // Handles are cut first, so code running while children and components are torn down already
    // reads null through them.
    ReleaseHandles();
    while (!m_Children.empty()) {
        m_Children.pop_back();
    }
    m_Components.clear();
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) {
        return;
    }
    if (m_World == nullptr) {
        // For a template only its own flag changes; m_ActiveInHierarchy is left alone, and
        // Visible() reads the own flag instead.
        m_ActiveSelf = active;
        return;
    }
    m_World->SetActive(*this, active);
}

// Needs a parent or a world: with neither, the last line would dereference null, so callers rule
// out a parentless template first.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    if (m_Parent != nullptr) {
        return m_Parent->m_Children;
    }
    return m_World->m_Roots;
}

std::size_t GameObject::SiblingCount() const {
    if (m_Parent == nullptr && m_World == nullptr) {
        return 1;
    }
    return Siblings().size();
}

int GameObject::SiblingIndex() const {
    if (m_Parent == nullptr && m_World == nullptr) {
        return 0;
    }
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    const int current = SiblingIndex();
    // A parentless template reports index 0, so the negative test alone would let it through to
    // Siblings().
    if (current < 0 || (m_Parent == nullptr && m_World == nullptr)) {
        return;
    }
    auto& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    // Out-of-range requests land on the nearest end: with four siblings, 9 becomes 3 and -2
    // becomes 0.
    const int target = std::clamp(index, 0, last);
    if (target == current) {
        return;
    }
    auto begin = siblings.begin();
    // Rotating shifts only the objects between the two places and keeps their order. In A B C D,
    // moving D from 3 to 1 gives A D B C; moving A from 0 to 2 gives B C A D.
    if (target < current) {
        std::rotate(begin + target, begin + current, begin + current + 1);
    } else {
        std::rotate(begin + current, begin + current + 1, begin + target + 1);
    }
    if (m_Parent != nullptr) {
        ++m_Parent->m_ChildrenVersion;
    } else {
        ++m_World->m_RootsVersion;
    }
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    if (m_World == nullptr) {
        ConsolePrint(ConsoleLevel::Error,
                     "SetParent: \"" + m_Name + "\" is a template; copy it into a world first.");
        return;
    }
    m_World->SetParent(*this, parent, keepWorldPlacement);
}

// The walk starts at the parent, so an object does not count as its own child.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* up = m_Parent; up != nullptr; up = up->m_Parent) {
        if (up == &ancestor) {
            return true;
        }
    }
    return false;
}

GameObject& GameObject::CreateChild(std::string name, TransformKind kind) {
    if (m_World != nullptr) {
        return m_World->CreateObject(std::move(name), this, kind);
    }
    // A template's child: part of the template, never live.
    auto child = std::make_unique<GameObject>(std::move(name), kind);
    child->m_Parent = this;
    m_Children.push_back(std::move(child));
    ++m_ChildrenVersion;
    return *m_Children.back();
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) {
        return nullptr;
    }
    return FindPath(*this, path);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child. The name is compared whole; a '/' in it separates
// nothing.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == name) {
            return child.get();
        }
        if (GameObject* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::Destroy() {
    if (m_World != nullptr) {
        m_World->Destroy(this);
    }
}

void GameObject::DestroyImmediate() {
    if (m_World != nullptr) {
        m_World->DestroyImmediate(this);
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    // The cast also catches types derived from Transform. The typed AddComponent ignores the null
    // result because its static_assert and make_unique rule out both refused cases.
    if (!component || dynamic_cast<Transform*>(component.get()) != nullptr) {
        ConsolePrint(ConsoleLevel::Error,
                     "AddComponent: \"" + m_Name + "\" takes no empty component and no second transform.");
        return nullptr;
    }
    // Taken before the move, which leaves the unique_ptr empty.
    Component* added = component.get();
    if (m_World != nullptr) {
        m_World->AddComponent(*this, std::move(component));
    } else {
        component->m_Object = this;
        m_Components.push_back(std::move(component));
    }
    return added;
}

} // namespace brumbix::host
