/*
 * Owns the object tree and drives component hooks through creation, frames and destruction.
 * Creating, copying, moving and switching objects end in RefreshHierarchy or RefreshComponent,
 * which compare the flags with the state last announced and run hooks for the difference. Update
 * runs queued starts, updates and routines; EndOfFrame runs its own hooks and then the
 * destructions queued by Destroy. Hooks may call back into the world, so loops go by index,
 * entries removed from the per-frame lists become null, and torn-down objects wait in m_Graveyard
 * until m_Depth is zero.
 */
#include "host/scene/World.h"

#include "host/Console.h"
#include "host/scene/CopyMap.h"
#include "host/scene/Template.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace brumbix::host {

namespace {

// Reads the parent's computed state, not its own flag, so a parent must be brought up to date
// before its children. RefreshHierarchy keeps that order.
bool ShouldBeActive(const GameObject& object, const GameObject* parent) {
    return !object.IsDestroyed() && object.ActiveSelf() && (parent == nullptr || parent->ActiveInHierarchy());
}

// Parents hear of the copy before their children do. Counts are read again on each step, as a hook
// may change them.
void CallOnCopied(GameObject& copy, const CopyMap& map) {
    for (std::size_t i = 0; i < copy.ComponentCount(); ++i) {
        copy.GetComponentAt(i)->OnCopied(map);
    }
    for (std::size_t i = 0; i < copy.ChildCount(); ++i) {
        CallOnCopied(*copy.GetChild(i), map);
    }
}

// Depth first, with the object itself before its children and siblings in order. An inactive
// object ends the search of its whole subtree.
GameObject* FindActiveBelow(GameObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActiveBelow(*object.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// One failing component must not stop the others, nor leave the lists half updated.
void World::Call(Component& component, void (Component::*hook)(), const char* name) {
    // Callers set their state flags before coming here, and a failure does not undo them. A
    // component whose OnStart throws still counts as started and goes on to get OnUpdate.
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        ConsolePrint(ConsoleLevel::Error, std::string(name) + " of a component of \"" +
                                              component.GetGameObject().Name() + "\" failed: " + e.what());
    } catch (...) {
        ConsolePrint(ConsoleLevel::Error, std::string(name) + " of a component of \"" +
                                              component.GetGameObject().Name() + "\" failed.");
    }
}

World::World() : m_Routines(*this) {
    // An ordinary entry in m_Roots, told apart only by this pointer, which Destroy,
    // DestroyImmediate, SetParent and Clear compare against.
    m_PersistentRoot = &CreateObject("Persistent");
}

World::~World() {
    // Routine frames first: their locals may still point at components.
    m_Routines.Clear();
    // These lists hold raw pointers or handles to objects, so they are emptied before the objects
    // are freed. TearDown is not run on this path, so it sends no OnDisable or OnDestroy.
    m_Updatables.clear();
    m_StartQueue.clear();
    m_PendingDestroy.clear();
    m_Scenes.clear();
    while (!m_Roots.empty()) {
        m_Roots.pop_back();
    }
    m_Graveyard.clear();
}

// ---- objects ----

GameObject& World::CreateObject(std::string name, GameObject* parent, TransformKind kind) {
    if (parent != nullptr && parent->m_World != this) {
        ConsolePrint(ConsoleLevel::Error, "CreateObject: the parent of \"" + name +
                                              "\" belongs to another world; made at the top level.");
        parent = nullptr;
    }
    std::unique_ptr<GameObject> object(
        new GameObject(this, std::move(name), GameObject::MakeTransform(kind)));
    Scope scope(*this);
    GameObject& attached = Attach(std::move(object), parent);
    RefreshHierarchy(attached);
    return attached;
}

// Builds a detached copy that no list of the world knows yet, and records each source object with
// its copy in the map. No OnCreate or OnEnable runs here; that waits for RefreshHierarchy once the
// copy is attached.
std::unique_ptr<GameObject> World::CopyTree(const GameObject& source, CopyMap& map) {
    // Clone hands back an owning pointer to the base type; release and the cast pass that
    // ownership on as a Transform.
    std::unique_ptr<Transform> transform(static_cast<Transform*>(source.m_Transform->Clone().release()));
    std::unique_ptr<GameObject> copy(new GameObject(this, source.m_Name, std::move(transform)));
    copy->m_Tag = source.m_Tag;
    copy->m_Layer = source.m_Layer;
    copy->m_ActiveSelf = source.m_ActiveSelf;
    copy->m_Components.reserve(source.m_Components.size());
    for (const auto& component : source.m_Components) {
        std::unique_ptr<Component> cloned = component->Clone();
        cloned->m_Object = copy.get();
        copy->m_Components.push_back(std::move(cloned));
    }
    map.Add(&source, copy.get());
    copy->m_Children.reserve(source.m_Children.size());
    for (const auto& child : source.m_Children) {
        // Torn-down children can still sit in the list while their parent is being destroyed. With
        // three children, the second destroyed, the copy gets two, in the same order.
        if (child->m_Destroyed) {
            continue;
        }
        std::unique_ptr<GameObject> copiedChild = CopyTree(*child, map);
        copiedChild->m_Parent = copy.get();
        copy->m_Children.push_back(std::move(copiedChild));
    }
    return copy;
}

// Two passes: OnCopied runs only after the whole tree is built, so the map it receives already
// covers objects that come later in the tree.
std::unique_ptr<GameObject> World::MakeCopy(const GameObject& source) {
    CopyMap map;
    std::unique_ptr<GameObject> copy = CopyTree(source, map);
    CallOnCopied(*copy, map);
    return copy;
}

// Null passes, as it means the top level.
bool World::CheckParent(const GameObject* parent, std::string_view what) const {
    if (parent != nullptr && (parent->m_World != this || parent->m_Destroyed)) {
        ConsolePrint(ConsoleLevel::Error, std::string(what) + ": the parent \"" + parent->m_Name +
                                              "\" is destroyed or belongs to another world.");
        return false;
    }
    return true;
}

// The parent is checked before anything is copied, so a refused call leaves nothing behind.
// OnCopied runs while the copy is still detached; the activation hooks run after it has its place
// in the tree.
GameObject* World::Instantiate(const GameObject& source, GameObject* parent) {
    if (!CheckParent(parent, "Instantiate")) {
        return nullptr;
    }
    std::unique_ptr<GameObject> copy = MakeCopy(source);
    Scope scope(*this);
    GameObject& attached = Attach(std::move(copy), parent);
    RefreshHierarchy(attached);
    return &attached;
}

GameObject* World::Instantiate(const Template& source, GameObject* parent) {
    return Instantiate(source.Root(), parent);
}

// Only queues the object, which stays active and findable until EndOfFrame. m_DestroyQueued makes
// a second call for the same object do nothing.
void World::Destroy(GameObject* object) {
    if (object == nullptr || object->m_World != this || object->m_Destroyed || object->m_DestroyQueued) {
        return;
    }
    if (object == m_PersistentRoot) {
        ConsolePrint(ConsoleLevel::Error, "Destroy: the persistent root stays for the whole run.");
        return;
    }
    object->m_DestroyQueued = true;
    m_PendingDestroy.emplace_back(object);
}

void World::DestroyImmediate(GameObject* object) {
    if (object == nullptr || object->m_World != this || object->m_Destroyed) {
        return;
    }
    if (object == m_PersistentRoot) {
        ConsolePrint(ConsoleLevel::Error, "DestroyImmediate: the persistent root stays for the whole run.");
        return;
    }
    // Read before the teardown starts. When this is called from a hook, the objects are still in
    // use further up the stack, so they stay in m_Graveyard until a later call finds m_Depth at
    // zero.
    const bool outermost = m_Depth == 0;
    DestroyNow(*object);
    if (outermost) {
        FreeGraveyard();
    }
}

GameObject* World::FindActive(std::string_view name) const {
    for (const auto& root : m_Roots) {
        if (GameObject* found = FindActiveBelow(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

// ---- scenes ----

GameObject* World::LoadScene(std::string_view name, const Template& scene, SceneLoadMode mode) {
    if (mode == SceneLoadMode::Single) {
        // Each entry is removed before its root is destroyed, so hooks no longer find that scene.
        // Testing for empty on every turn also catches scenes that those hooks load. Roots that
        // belong to no scene are left alone.
        while (!m_Scenes.empty()) {
            GameObject* root = m_Scenes.back().root.Get();
            m_Scenes.pop_back();
            DestroyImmediate(root);
        }
    }
    std::unique_ptr<GameObject> copy = MakeCopy(scene.Root());
    // The root takes the scene's name in place of the template's, so FindActive can find it by
    // that name.
    copy->m_Name = std::string(name);
    Scope scope(*this);
    GameObject& attached = Attach(std::move(copy), nullptr);
    // Known as loaded before its objects' hooks run, so that they can find their scene.
    m_Scenes.push_back({std::string(name), Handle<GameObject>(&attached)});
    RefreshHierarchy(attached);
    return &attached;
}

// Removes one entry per call: if two scenes share a name, the one loaded first goes. Returning
// straight after the erase matters, since the iterator is no longer valid.
bool World::UnloadScene(std::string_view name) {
    for (auto it = m_Scenes.begin(); it != m_Scenes.end(); ++it) {
        if (it->name == name) {
            GameObject* root = it->root.Get();
            m_Scenes.erase(it);
            DestroyImmediate(root);
            return true;
        }
    }
    return false;
}

// An entry whose root is already gone is passed over and the search goes on, so a later scene of
// the same name can still be found.
GameObject* World::SceneRoot(std::string_view name) const {
    for (const auto& scene : m_Scenes) {
        if (scene.name == name) {
            if (GameObject* root = scene.root.Get()) {
                return root;
            }
        }
    }
    return nullptr;
}

// Names come in load order and may repeat. Scenes whose root was destroyed by other means are left
// out.
std::vector<std::string> World::LoadedScenes() const {
    std::vector<std::string> names;
    for (const auto& scene : m_Scenes) {
        if (scene.root) {
            names.push_back(scene.name);
        }
    }
    return names;
}

// ---- frame ----

void World::Update(float deltaTime, float unscaledDeltaTime) {
    Scope scope(*this);
    // The counter and clocks move first, so OnStart, OnUpdate and the routines see this frame's
    // values.
    ++m_FrameCount;
    m_DeltaTime = deltaTime;
    m_UnscaledDeltaTime = unscaledDeltaTime;
    m_Time += deltaTime;
    m_UnscaledTime += unscaledDeltaTime;
    RunStarts();
    // Components that become live during the pass wait for their OnStart, next frame.
    const std::size_t count = m_Updatables.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_Updatables[i];
        // The slot is null if the component stopped being live earlier in the pass. One that is
        // live but not yet started is skipped until RunStarts reaches it.
        if (component != nullptr && component->m_Started) {
            Call(*component, &Component::OnUpdate, "OnUpdate");
        }
    }
    m_Routines.ResumeFramePass();
    // Done after the loop, because closing gaps moves components to other indices and the loop
    // above would skip some.
    CompactUpdatables();
}

void World::EndOfFrame() {
    {
        // The inner block ends this Scope before m_Depth is tested below.
        Scope scope(*this);
        m_InEndOfFrame = true;
        const std::size_t count = m_Updatables.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = m_Updatables[i];
            if (component != nullptr && component->m_Started) {
                Call(*component, &Component::OnEndOfFrame, "OnEndOfFrame");
            }
        }
        m_Routines.ResumeEndOfFramePass();
        // Destructions asked for by these run in the same pass.
        for (std::size_t i = 0; i < m_PendingDestroy.size(); ++i) {
            GameObject* object = m_PendingDestroy[i].Get();
            // A handle may have gone empty since the object was queued, for instance through
            // DestroyImmediate or the teardown of its parent.
            if (object != nullptr && !object->m_Destroyed) {
                DestroyNow(*object);
            }
        }
        m_PendingDestroy.clear();
        m_InEndOfFrame = false;
        CompactUpdatables();
    }
    if (m_Depth == 0) {
        FreeGraveyard();
    }
}

void World::RunStarts() {
    // The size is read on every turn, so a component queued by another's OnStart is started in
    // this same pass.
    for (std::size_t i = 0; i < m_StartQueue.size(); ++i) {
        Component* component = m_StartQueue[i];
        if (component == nullptr) {
            continue;
        }
        // The slot and index are cleared before the hook runs, so that a teardown inside OnStart
        // finds nothing left to remove from the queue.
        m_StartQueue[i] = nullptr;
        component->m_StartIndex = -1;
        // One that stopped being live before its start is queued again when it is live again.
        if (component->m_Live && !component->m_Started) {
            component->m_Started = true;
            Call(*component, &Component::OnStart, "OnStart");
        }
    }
    m_StartQueue.clear();
}

// ---- owner-destroyed hook ----

int World::AddDestroyListener(DestroyListener listener) {
    // Tokens count upward, so removing one listener does not shift the tokens of others.
    const int token = m_NextListenerToken++;
    m_DestroyListeners.push_back({token, std::make_unique<DestroyListener>(std::move(listener))});
    return token;
}

void World::RemoveDestroyListener(int token) {
    for (auto it = m_DestroyListeners.begin(); it != m_DestroyListeners.end(); ++it) {
        if (it->token == token) {
            if (m_Notifying > 0) {
                // The listener may be the one running: dropped once the notification is over.
                it->removed = true;
            } else {
                m_DestroyListeners.erase(it);
            }
            return;
        }
    }
}

// Calls listeners in the order they were added. One added during the loop is called for this
// object too, as the size is read again; one marked removed is skipped.
void World::NotifyDestroyed(const HandleTarget& destroyed) {
    if (m_DestroyListeners.empty()) {
        return;
    }
    ++m_Notifying;
    for (std::size_t i = 0; i < m_DestroyListeners.size(); ++i) {
        if (!m_DestroyListeners[i].removed) {
            // The function lives on the heap, so listeners added meanwhile cannot move it.
            DestroyListener& listener = *m_DestroyListeners[i].listener;
            try {
                listener(destroyed);
            } catch (const std::exception& e) {
                ConsolePrint(ConsoleLevel::Error, std::string("A destroy listener failed: ") + e.what());
            }
        }
    }
    // A listener may destroy something and so start a nested notification. Only the outermost one
    // erases marked entries: at a count of 2, the inner call drops it to 1 and leaves the list
    // alone, as the outer loop is still indexing it.
    if (--m_Notifying == 0) {
        std::erase_if(m_DestroyListeners, [](const ListenerEntry& entry) { return entry.removed; });
    }
}

void World::Clear() {
    {
        Scope scope(*this);
        m_Scenes.clear();
        // Each destruction runs hooks that may change m_Roots, so the search begins again every
        // time. Skipping destroyed roots is needed for the loop to end when Clear is called from a
        // root's own teardown, where that root is still listed.
        for (;;) {
            auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [this](const auto& root) {
                return root.get() != m_PersistentRoot && !root->m_Destroyed;
            });
            if (it == m_Roots.end()) {
                break;
            }
            DestroyNow(**it);
        }
        // The persistent root itself stays; only its children are destroyed, with the same fresh
        // search after each.
        for (;;) {
            auto& children = m_PersistentRoot->m_Children;
            auto it = std::find_if(children.begin(), children.end(),
                                   [](const auto& child) { return !child->m_Destroyed; });
            if (it == children.end()) {
                break;
            }
            DestroyNow(**it);
        }
        m_PendingDestroy.clear();
    }
    if (m_Depth == 0) {
        FreeGraveyard();
    }
}

// ---- hierarchy ----

std::vector<std::unique_ptr<GameObject>>& World::ChildList(GameObject* parent) {
    // Treats the top level as the child list of a null parent, so Attach and Detach need no
    // special case.
    return parent != nullptr ? parent->m_Children : m_Roots;
}

// Goes up by one on every Attach and Detach. The hierarchy walks compare it to notice that a hook
// changed the list under them.
std::uint32_t& World::ChildVersion(GameObject* parent) {
    return parent != nullptr ? parent->m_ChildrenVersion : m_RootsVersion;
}

// Only links the object in at the end of the list; the caller must run RefreshHierarchy
// afterwards. The returned reference survives growth of the list, since the list moves the owning
// pointers and not the objects.
GameObject& World::Attach(std::unique_ptr<GameObject> object, GameObject* parent) {
    object->m_Parent = parent;
    auto& list = ChildList(parent);
    list.push_back(std::move(object));
    ++ChildVersion(parent);
    return *list.back();
}

// Hands ownership to the caller and keeps the order of the remaining siblings. Null means the
// object was not in its parent's list.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    auto& list = ChildList(object.m_Parent);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            ++ChildVersion(object.m_Parent);
            owned->m_Parent = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void World::SetParent(GameObject& object, GameObject* parent, bool keepWorldPlacement) {
    if (parent == object.m_Parent) {
        return;
    }
    // Refuses a move below the object itself or one of its descendants, which would cut the branch
    // off as a loop.
    if (object.m_Destroyed || &object == m_PersistentRoot ||
        (parent != nullptr && (parent->m_World != this || parent->m_Destroyed || parent == &object ||
                               parent->IsChildOf(object)))) {
        ConsolePrint(ConsoleLevel::Error, "SetParent: \"" + object.m_Name + "\" cannot move under \"" +
                                              (parent != nullptr ? parent->m_Name : std::string()) + "\".");
        return;
    }
    Transform& transform = *object.m_Transform;
    // World values depend on the old parent chain, so they are read before the move.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();

    Attach(Detach(object), parent);

    // Without this flag the local values stay as they are and the object shifts with its new
    // parent. With it, an object at (5, 0, 0) moved under an unrotated, unscaled parent at (2, 0,
    // 0) gets the local position (3, 0, 0).
    if (keepWorldPlacement) {
        const Transform* up = parent != nullptr ? parent->m_Transform.get() : nullptr;
        transform.SetLocalPosition(up != nullptr ? up->InverseTransformPoint(position) : position);
        const Quaternion local = up != nullptr ? up->Rotation().Inverse() * rotation : rotation;
        // SetLocalRotation discards the stored Euler angles, so it is skipped when the rotation
        // comes out equal.
        if (!(local == transform.LocalRotation())) {
            transform.SetLocalRotation(local);
        }
        const Vector3 upScale = up != nullptr ? up->LossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. Where the parent's
        // scale is zero no local value can restore it, so the old one is kept.
        const auto divide = [](float value, float by, float keep) { return by != 0.0f ? value / by : keep; };
        const Vector3 old = transform.LocalScale();
        transform.SetLocalScale({divide(scale.x, upScale.x, old.x), divide(scale.y, upScale.y, old.y),
                                 divide(scale.z, upScale.z, old.z)});
    }
    Scope scope(*this);
    RefreshHierarchy(object);
}

// The object's own flag is stored even under an inactive parent. Nothing else happens then, and
// the flag takes effect when the parent becomes active.
void World::SetActive(GameObject& object, bool active) {
    object.m_ActiveSelf = active;
    Scope scope(*this);
    RefreshHierarchy(object);
}

void World::AddComponent(GameObject& object, std::unique_ptr<Component> component) {
    Component& added = *component;
    added.m_Object = &object;
    // A component added to a destroyed object counts as destroyed from the start, so
    // RefreshComponent returns without running its hooks. TearDown still ends it if its second
    // loop has yet to reach it.
    added.m_Destroyed = object.m_Destroyed;
    object.m_Components.push_back(std::move(component));
    Scope scope(*this);
    RefreshComponent(added);
}

void World::SetEnabled(Component& component, bool enabled) {
    component.m_Enabled = enabled;
    Scope scope(*this);
    RefreshComponent(component);
}

// Brings one object, then its subtree, in line with its flags. Hooks may change anything, so every step
// checks again: a walk whose object flipped back stops (the nested call did the rest), and a child list
// that changed is walked again from the start (objects already in line are skipped).
void World::RefreshHierarchy(GameObject& object) {
    const bool desired = ShouldBeActive(object, object.m_Parent);
    // Already in line, so the subtree is not visited. This is also what makes repeated walks over
    // a child list cheap.
    if (desired == object.m_ActiveInHierarchy) {
        return;
    }
    // Set before any hook runs, so a nested call sees the new state and can tell whether it has to
    // reverse it.
    object.m_ActiveInHierarchy = desired;
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        // Routines stop when the object goes inactive, ahead of OnDisable. Disabling just the
        // component goes straight to RefreshComponent and does not stop them here.
        if (!desired && component.m_RoutineCount > 0) {
            m_Routines.StopAll(component);
        }
        RefreshComponent(component);
        if (object.m_ActiveInHierarchy != desired) {
            return;
        }
    }
    for (;;) {
        const std::uint32_t version = object.m_ChildrenVersion;
        bool restarted = false;
        for (std::size_t i = 0; i < object.m_Children.size(); ++i) {
            RefreshHierarchy(*object.m_Children[i]);
            if (object.m_ActiveInHierarchy != desired) {
                return;
            }
            if (version != object.m_ChildrenVersion) {
                restarted = true;
                break;
            }
        }
        if (!restarted) {
            return;
        }
    }
}

// Moves a component towards its wanted state. OnCreate comes once, the first time its object is
// active, even if the component is disabled; OnEnable and OnDisable then follow each change of
// being live.
void World::RefreshComponent(Component& component) {
    if (component.m_Destroyed) {
        return;
    }
    const GameObject& object = *component.m_Object;
    if (object.m_ActiveInHierarchy && !component.m_Created) {
        component.m_Created = true;
        Call(component, &Component::OnCreate, "OnCreate");
        if (component.m_Destroyed) {
            return;
        }
    }
    // Worked out after OnCreate, which may have switched the object or the component. If a nested
    // call already made it live, m_Live is set and OnEnable does not run twice.
    const bool live = object.m_ActiveInHierarchy && component.m_Enabled && component.m_Created;
    if (live && !component.m_Live) {
        component.m_Live = true;
        AddUpdatable(component);
        // OnStart is due once in a lifetime. A component switched off and on again before its
        // start still has its queue slot, so it is not queued twice.
        if (!component.m_Started && component.m_StartIndex < 0) {
            QueueStart(component);
        }
        Call(component, &Component::OnEnable, "OnEnable");
    } else if (!live && component.m_Live) {
        component.m_Live = false;
        RemoveUpdatable(component);
        Call(component, &Component::OnDisable, "OnDisable");
    }
}

// ---- destruction ----

void World::DestroyNow(GameObject& object) {
    {
        Scope scope(*this);
        TearDown(object);
    }
    // Detached only after teardown, so the hooks still see the object under its parent. It goes to
    // the graveyard rather than being freed, as callers up the stack may still be using it.
    if (std::unique_ptr<GameObject> owned = Detach(object)) {
        m_Graveyard.push_back(std::move(owned));
    }
}

void World::TearDown(GameObject& object) {
    if (object.m_Destroyed) {
        return;
    }
    // Set first, so that a hook destroying the same object again returns at once.
    object.m_Destroyed = true;
    // Children are torn down before the object's own components, so these can still rely on their
    // object while the children end.
    TearDownChildren(object);
    object.m_ActiveInHierarchy = false;
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        if (component.m_Destroyed) {
            continue;
        }
        component.m_Destroyed = true;
        RemoveStart(component);
        if (component.m_RoutineCount > 0) {
            m_Routines.StopAll(component);
        }
        if (component.m_Live) {
            component.m_Live = false;
            RemoveUpdatable(component);
            Call(component, &Component::OnDisable, "OnDisable");
        }
    }
    // A second loop, so that all the components have left the per-frame lists before the first
    // OnDestroy runs. It tests m_Ended because m_Destroyed is already set by now, also on
    // components that hooks added meanwhile.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        if (component.m_Ended) {
            continue;
        }
        component.m_Ended = true;
        component.m_Destroyed = true;
        // OnDestroy pairs with OnCreate: a component whose object was never active gets neither.
        // Listeners are told in both cases.
        if (component.m_Created) {
            Call(component, &Component::OnDestroy, "OnDestroy");
        }
        NotifyDestroyed(component);
        // Handles are released after OnDestroy and the listeners, which may still need to reach
        // the component through them.
        component.ReleaseHandles();
    }
    // Children made by the hooks above go too.
    TearDownChildren(object);
    object.m_Transform->ReleaseHandles();
    NotifyDestroyed(object);
    object.ReleaseHandles();
}

// Torn-down children stay in the list, owned by their parent, and are freed along with it. When a
// hook adds or detaches a child the version differs, and the walk starts over, passing quickly
// over those already destroyed.
void World::TearDownChildren(GameObject& object) {
    for (;;) {
        const std::uint32_t version = object.m_ChildrenVersion;
        bool restarted = false;
        for (std::size_t i = 0; i < object.m_Children.size(); ++i) {
            GameObject& child = *object.m_Children[i];
            if (child.m_Destroyed) {
                continue;
            }
            TearDown(child);
            if (version != object.m_ChildrenVersion) {
                restarted = true;
                break;
            }
        }
        if (!restarted) {
            return;
        }
    }
}

void World::FreeGraveyard() {
    // A destructor may destroy more; take one at a time.
    while (!m_Graveyard.empty()) {
        // Taken off the list before it is freed, so the list is in order if the destructor adds to
        // it.
        std::unique_ptr<GameObject> last = std::move(m_Graveyard.back());
        m_Graveyard.pop_back();
        last.reset();
    }
}

// ---- per-frame lists ----

void World::AddUpdatable(Component& component) {
    component.m_UpdateIndex = static_cast<int>(m_Updatables.size());
    m_Updatables.push_back(&component);
}

// Leaves a null in the slot instead of erasing, so a loop over the list keeps its place. Removing
// the second of three gives first, null, third, with one hole counted. An index of -1 means not
// listed.
void World::RemoveUpdatable(Component& component) {
    if (component.m_UpdateIndex >= 0) {
        m_Updatables[static_cast<std::size_t>(component.m_UpdateIndex)] = nullptr;
        component.m_UpdateIndex = -1;
        ++m_UpdatableHoles;
    }
}

void World::CompactUpdatables() {
    if (m_UpdatableHoles == 0) {
        return;
    }
    std::size_t kept = 0;
    // Closes the gaps in place and keeps the order: first, null, third becomes first, third, and
    // the third's index goes from 2 to 1. The write position never passes the read position, so
    // nothing unread is overwritten.
    for (Component* component : m_Updatables) {
        if (component != nullptr) {
            component->m_UpdateIndex = static_cast<int>(kept);
            m_Updatables[kept++] = component;
        }
    }
    m_Updatables.resize(kept);
    m_UpdatableHoles = 0;
}

void World::QueueStart(Component& component) {
    component.m_StartIndex = static_cast<int>(m_StartQueue.size());
    m_StartQueue.push_back(&component);
}

// Blanks the slot so that RunStarts passes over it; a destroyed component must not be left there
// as a dangling pointer.
void World::RemoveStart(Component& component) {
    if (component.m_StartIndex >= 0) {
        m_StartQueue[static_cast<std::size_t>(component.m_StartIndex)] = nullptr;
        component.m_StartIndex = -1;
    }
}

} // namespace brumbix::host
