#pragma once

#include "host/scene/CopyMap.h"
#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"

#include <string>
#include <string_view>

namespace brumbix::host {

class World;

// The object at a path from `from`: child names separated by '/', ".." for the parent and "." (or an
// empty path) for `from` itself. Null when a step finds nothing.
GameObject* ResolvePath(const GameObject& from, std::string_view path);

// The object at a path through the world's tree: the first name is a top-level object (or, when none
// has that name, the first active object of that name anywhere), the rest are children. Null when
// there is none.
GameObject* FindInWorld(const World& world, std::string_view path);

// The path of child names from the top level down to the object ("UIRoot/Layer5/UIShopWindow").
std::string PathOf(const GameObject& object);

// A component's reference to another object, usually of its own tree: a path from the component's
// object (as ResolvePath reads it), found when first needed, or an object set by code. A copied tree's
// reference points at the copy of its target.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(std::string path) : m_Path(std::move(path)) {}

    const std::string& Path() const { return m_Path; }
    void SetPath(std::string path) {
        m_Path = std::move(path);
        m_Target.Reset();
    }
    void Set(GameObject* target) {
        m_Path.clear();
        m_Target = Handle<GameObject>(target);
    }
    bool Empty() const { return m_Path.empty() && !m_Target; }

    GameObject* Get(const GameObject& from) const;
    template <class T>
    T* GetComponent(const GameObject& from) const {
        GameObject* target = Get(from);
        return target != nullptr ? target->GetComponent<T>() : nullptr;
    }
    void OnCopied(const CopyMap& map);

private:
    std::string m_Path;
    mutable Handle<GameObject> m_Target;
};

} // namespace brumbix::host
