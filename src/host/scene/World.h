#pragma once

#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"
#include "host/scene/RoutineRunner.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

class CopyMap;
class Template;

enum class SceneLoadMode { Single, Additive };

// Every live scene object, and the frame steps that drive their components. The host frame loop calls
// Update, then EndOfFrame, once per frame. Top-level objects have no parent and are not part of a scene
// (the persistent root among them); each loaded scene is one top-level object copied from its template.
class World {
public:
    // Told of one destroyed object or component (see AddDestroyListener).
    using DestroyListener = std::function<void(const HandleTarget& destroyed)>;

    World();
    // Frees what is left without running any hook; call Clear first for an orderly end.
    ~World();
    World(const World&) = delete;

    // A new active object under parent, or at the top level when parent is null.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr,
                             TransformKind kind = TransformKind::Plain);
    // A deep copy of source (a template or a live object) under parent, or at the top level. The
    // copies' OnCreate and OnEnable run before it returns when the copy is active in the hierarchy.
    // Null (with an Error line) when parent belongs to another world or is destroyed.
    GameObject* Instantiate(const GameObject& source, GameObject* parent);
    GameObject* Instantiate(const Template& source, GameObject* parent);

    // Both do nothing for null, a destroyed object or a template. Destroy waits for the end of the frame.
    void Destroy(GameObject* object);
    void DestroyImmediate(GameObject* object);

    // An object that scene loads never touch, for what must outlive them.
    GameObject& PersistentRoot() { return *m_PersistentRoot; }
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return m_Roots; }
    // The first object of that name active in the hierarchy, depth first over the top-level objects.
    GameObject* FindActive(std::string_view name) const;

    // Creates and enables the scene's objects before it returns (after unloading every loaded scene in
    // Single mode); the scene's top-level object is named after the scene.
    GameObject* LoadScene(std::string_view name, const Template& scene, SceneLoadMode mode);
    // Destroys the scene's objects at once; false when no scene of that name is loaded.
    bool UnloadScene(std::string_view name);
    GameObject* SceneRoot(std::string_view name) const;
    std::vector<std::string> LoadedScenes() const;

    // Frame steps, called by the host frame loop. Update: pending OnStart, then OnUpdate of every live
    // component, then the routines due this frame. EndOfFrame: OnEndOfFrame of every live component,
    // the routines waiting for the end of the frame, then the destructions asked for during the frame.
    void Update(float deltaTime, float unscaledDeltaTime);
    void EndOfFrame();

    float DeltaTime() const { return m_DeltaTime; }
    float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    // Seconds of frame time summed over every Update so far, scaled and not.
    double Time() const { return m_Time; }
    double UnscaledTime() const { return m_UnscaledTime; }
    std::int64_t FrameCount() const { return m_FrameCount; }
    bool InEndOfFrame() const { return m_InEndOfFrame; }

    RoutineRunner& Routines() { return m_Routines; }
    // Components that get OnUpdate this frame (live ones); for tests and the debug overlay.
    std::size_t LiveComponentCount() const { return m_Updatables.size() - m_UpdatableHoles; }

    // Owner-destroyed hook: told of every component and object destroyed, right after its OnDestroy
    // (components first, children before parents), while it is still in memory. Timers and event handlers
    // that other layers keep for an owner are dropped here, keyed on its address or its Id().
    int AddDestroyListener(DestroyListener listener);
    void RemoveDestroyListener(int token);

    // Destroys every object at once (hooks run), keeping an empty persistent root.
    void Clear();

private:
    friend class GameObject;
    friend class Component;
    friend class RoutineRunner;

    // Counts nested entries that run hooks: memory of objects destroyed inside one is freed only once
    // the outermost entry is left.
    class Scope {
    public:
        explicit Scope(World& world) : m_World(world) { ++m_World.m_Depth; }
        ~Scope() { --m_World.m_Depth; }
        Scope(const Scope&) = delete;

    private:
        World& m_World;
    };

    struct SceneEntry {
        std::string name;
        Handle<GameObject> root;
    };

    GameObject& Attach(std::unique_ptr<GameObject> object, GameObject* parent);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    std::vector<std::unique_ptr<GameObject>>& ChildList(GameObject* parent);
    std::uint32_t& ChildVersion(GameObject* parent);
    std::unique_ptr<GameObject> CopyTree(const GameObject& source, CopyMap& map);
    std::unique_ptr<GameObject> MakeCopy(const GameObject& source);
    bool CheckParent(const GameObject* parent, std::string_view what) const;

    void AddComponent(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void SetParent(GameObject& object, GameObject* parent, bool keepWorldPlacement);
    static void Call(Component& component, void (Component::*hook)(), const char* name);
    void RefreshHierarchy(GameObject& object);
    void RefreshComponent(Component& component);
    void TearDown(GameObject& object);
    void TearDownChildren(GameObject& object);
    void DestroyNow(GameObject& object);
    void FreeGraveyard();
    void NotifyDestroyed(const HandleTarget& destroyed);

    void AddUpdatable(Component& component);
    void RemoveUpdatable(Component& component);
    void QueueStart(Component& component);
    void RemoveStart(Component& component);
    void RunStarts();
    void CompactUpdatables();

    std::vector<std::unique_ptr<GameObject>> m_Roots;
    std::uint32_t m_RootsVersion = 0;
    GameObject* m_PersistentRoot = nullptr;
    std::vector<SceneEntry> m_Scenes;

    std::vector<Component*> m_Updatables;
    std::size_t m_UpdatableHoles = 0;
    std::vector<Component*> m_StartQueue;
    std::vector<Handle<GameObject>> m_PendingDestroy;
    std::vector<std::unique_ptr<GameObject>> m_Graveyard;

    struct ListenerEntry {
        int token;
        std::unique_ptr<DestroyListener> listener;
        bool removed = false;
    };
    std::vector<ListenerEntry> m_DestroyListeners;
    int m_NextListenerToken = 1;
    int m_Notifying = 0;

    RoutineRunner m_Routines;
    int m_Depth = 0;
    bool m_InEndOfFrame = false;
    float m_DeltaTime = 0.0f;
    float m_UnscaledDeltaTime = 0.0f;
    double m_Time = 0.0;
    double m_UnscaledTime = 0.0;
    std::int64_t m_FrameCount = 0;
};

} // namespace brumbix::host
