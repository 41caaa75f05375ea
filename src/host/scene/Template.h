#pragma once

#include "host/scene/GameObject.h"

#include <memory>
#include <string>

namespace brumbix::host {

// A tree of objects with their components and settings, kept out of every world and copied into one by
// World::Instantiate. Window and widget prefabs, effects and scenes are templates.
class Template {
public:
    // root must belong to no world (made with GameObject's public constructor).
    Template(std::string name, std::unique_ptr<GameObject> root);

    const std::string& Name() const { return m_Name; }
    const GameObject& Root() const { return *m_Root; }

private:
    std::string m_Name;
    std::unique_ptr<GameObject> m_Root;
};

} // namespace brumbix::host
