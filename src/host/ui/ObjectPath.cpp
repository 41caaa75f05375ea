/*
 * Turns slash-separated paths into objects and objects into paths, by walking parents and children
 * by name. ObjectRef builds on this walk: it looks its path up on first use, keeps the result in a
 * handle, and adjusts that handle when its owner is copied.
 */
#include "host/ui/ObjectPath.h"

#include "host/scene/World.h"

#include <vector>

namespace brumbix::host {

GameObject* ResolvePath(const GameObject& from, std::string_view path) {
    GameObject* at = const_cast<GameObject*>(&from);
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are skipped, so doubled, leading or trailing slashes do no harm.
        if (step.empty() || step == ".") {
            continue;
        }
        if (step == "..") {
            // Going above the top-level object gives null, which ends the walk.
            at = at->Parent();
            continue;
        }
        GameObject* next = nullptr;
        for (std::size_t i = 0; i < at->ChildCount(); ++i) {
            if (at->GetChild(i)->Name() == step) {
                next = at->GetChild(i);
                // Among children of the same name the first one wins.
                break;
            }
        }
        at = next;
    }
    return at;
}

GameObject* FindInWorld(const World& world, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // There is no starting object here, so the path must begin with a name; a leading slash fails
    // too.
    if (first.empty() || first == "." || first == "..") {
        return nullptr;
    }
    GameObject* top = nullptr;
    for (const auto& root : world.RootObjects()) {
        if (root->Name() == first) {
            top = root.get();
            break;
        }
    }
    // Tried only when no top-level object has the name, not when a later step fails below one that
    // does.
    if (top == nullptr) {
        top = world.FindActive(first);
    }
    return top == nullptr ? nullptr : ResolvePath(*top, rest);
}

std::string PathOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        chain.push_back(at);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->Name();
    }
    return path;
}

GameObject* ObjectRef::Get(const GameObject& from) const {
    if (GameObject* target = m_Target.Get()) {
        return target;
    }
    if (m_Path.empty()) {
        return nullptr;
    }
    GameObject* found = ResolvePath(from, m_Path);
    // An object outside a world is returned but not remembered, so the path is walked again next
    // time.
    if (found != nullptr && found->GetWorld() != nullptr) {
        m_Target = Handle<GameObject>(found);
    }
    return found;
}

// A target copied along is swapped for its copy. One outside the copied tree is kept if it was set
// by code, since Set leaves no path to look up.
void ObjectRef::OnCopied(const CopyMap& map) {
    if (GameObject* target = m_Target.Get()) {
        if (GameObject* copy = map.Copied(target)) {
            m_Target = Handle<GameObject>(copy);
        } else if (!m_Path.empty()) {
            // A path names a place in the copy's own tree: find it there.
            m_Target.Reset();
        }
    }
}

} // namespace brumbix::host
