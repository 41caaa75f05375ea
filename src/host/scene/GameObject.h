#pragma once

#include "host/scene/Component.h"
#include "host/scene/Handle.h"
#include "host/scene/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brumbix::host {

class RectTransform;

enum class TransformKind { Plain, Rect };

// A named node of the scene: own and in-hierarchy active flags, a parent and ordered children (which it
// owns), a layer and a tag, one transform and its components (which it owns).
//
// An object made with the public constructor belongs to no world: a template. Nothing of the lifecycle
// runs on it; it is copied into a world with World::Instantiate.
class GameObject final : public HandleTarget {
public:
    explicit GameObject(std::string name, TransformKind kind = TransformKind::Plain);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // When the own flag changes, every component of the subtree that becomes live or stops being live
    // gets its hooks inside this call, parents before children.
    void SetActive(bool active);

    // Null for a template.
    World* GetWorld() const { return m_World; }
    // True once destruction began (at once, or at the end of the frame it was asked for).
    bool IsDestroyed() const { return m_Destroyed; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }

    Transform& GetTransform() const { return *m_Transform; }
    // Null when the object has a plain transform.
    RectTransform* GetRectTransform() const { return m_Rect; }

    // Hierarchy. Top-level objects have no parent.
    GameObject* Parent() const { return m_Parent; }
    std::size_t ChildCount() const { return m_Children.size(); }
    GameObject* GetChild(std::size_t index) const {
        return index < m_Children.size() ? m_Children[index].get() : nullptr;
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    // Moves the object under parent (the top level when null), as its last child. With
    // keepWorldPlacement the world position, rotation and scale stay; without, the local ones do.
    // Refused (with an Error line) for a parent in another world, a destroyed one, or the object itself or
    // one of its descendants.
    void SetParent(GameObject* parent, bool keepWorldPlacement = true);
    bool IsChildOf(const GameObject& ancestor) const;

    // A new active child, last among the children.
    GameObject& CreateChild(std::string name, TransformKind kind = TransformKind::Plain);

    // The descendant at a '/'-separated path of child names ("Panel/Close"); null when there is none.
    GameObject* Find(std::string_view path) const;
    // The first descendant of that name, depth first in child order.
    GameObject* FindDeep(std::string_view name) const;

    // Destroys the object at the end of the frame, or at once: children first, each component's
    // OnDisable (when live) then OnDestroy (when created), then the owner-destroyed listeners.
    void Destroy();
    void DestroyImmediate();

    // Components. The transform counts as the first component.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>,
                      "a component type other than a transform");
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *made;
        AddComponent(std::unique_ptr<Component>(std::move(made)));
        return added;
    }
    // Attaches the component; on an object active in the hierarchy its OnCreate and OnEnable run now.
    // Null (with an Error line) for no component or a second transform.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>) {
            if (auto* found = dynamic_cast<T*>(m_Transform.get())) {
                return found;
            }
        }
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (T* found = GetComponent<T>()) {
            return *found;
        }
        return AddComponent<T>();
    }
    // The first T on this object or below it, depth first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !Visible()) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : m_Children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    // Every T on this object and below it, in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive) const {
        std::vector<T*> found;
        CollectComponents(found, includeInactive);
        return found;
    }
    std::size_t ComponentCount() const { return m_Components.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < m_Components.size() ? m_Components[index].get() : nullptr;
    }

private:
    friend class World;
    friend class CopyMap;

    GameObject(World* world, std::string name, std::unique_ptr<Transform> transform);
    static std::unique_ptr<Transform> MakeTransform(TransformKind kind);

    // Active in the hierarchy; for a template, active itself (its parents were checked on the way down).
    bool Visible() const { return m_World != nullptr ? m_ActiveInHierarchy : m_ActiveSelf; }
    std::size_t SiblingCount() const;
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    template <class T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !Visible()) {
            return;
        }
        if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>) {
            if (auto* match = dynamic_cast<T*>(m_Transform.get())) {
                found.push_back(match);
            }
        }
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : m_Children) {
            child->CollectComponents(found, includeInactive);
        }
    }

    // What a walk over the tree reads comes first, close together; names come last.
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroyed = false;
    bool m_DestroyQueued = false;
    // Changes whenever m_Children does, so that walks interrupted by a callback can start over.
    std::uint32_t m_ChildrenVersion = 0;
    World* m_World = nullptr;
    GameObject* m_Parent = nullptr;
    std::unique_ptr<Transform> m_Transform;
    // The transform as a rectangle, found once: the layout asks for it on every object every frame.
    RectTransform* m_Rect = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
};

} // namespace brumbix::host
