#pragma once

#include <type_traits>
#include <utility>
#include <vector>

namespace brumbix::host {

class Component;
class GameObject;

// Which object of a copied tree came from which object of its source, for components that hold
// references into their own tree.
class CopyMap {
public:
    // The copy of source, or null when source is not part of the copied tree.
    GameObject* Copied(const GameObject* source) const;
    // The copy of a component of the copied tree, or null.
    template <class T>
    requires std::is_base_of_v<Component, T> T* Copied(const T* source) const {
        return static_cast<T*>(CopiedComponent(source));
    }

private:
    friend class World;

    void Add(const GameObject* source, GameObject* copy) { m_Pairs.emplace_back(source, copy); }
    Component* CopiedComponent(const Component* source) const;

    mutable std::vector<std::pair<const GameObject*, GameObject*>> m_Pairs;
    mutable bool m_Sorted = false;
};

} // namespace brumbix::host
