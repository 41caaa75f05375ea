#pragma once

#include "framework/core/pool/IReference.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brumbix {

namespace host {
class Asset;
class GameObject;
class Template;
} // namespace host

// Told of the object handed out (none when the pool has no template) and the caller's user data.
using PoolInstanceCallback = std::function<void(host::GameObject* instance, const std::any& userData)>;

// One pool: the template of one asset path, loaded once, and the objects copied from it that wait,
// inactive under the pool's own object, to be handed out again.
class PoolObject final : public host::CopyableComponent<PoolObject> {
public:
    // A request waiting for the template, pooled.
    class LoadTask final : public IReference {
    public:
        const std::any& UserData() const { return m_UserData; }
        const PoolInstanceCallback& Callback() const { return m_Callback; }
        void Init(std::any userData, PoolInstanceCallback callback);
        void Clear() override;

    private:
        std::any m_UserData;
        PoolInstanceCallback m_Callback;
    };

    PoolObject() = default;
    PoolObject(const PoolObject& other);
    ~PoolObject() override;

    // Before the template has loaded, the request waits and another load is asked for; after, an object
    // is handed out at once and given to the callback.
    void LoadInstance(const std::string& assetPath, std::any userData, PoolInstanceCallback callback);
    // The oldest parked object (still inactive, still under the pool), else a new copy of the template;
    // none without a template.
    host::GameObject* LoadInstance();
    // Parks the object: inactive, queued, under the pool. An object already parked is left as it is.
    void Release(host::GameObject* instance);

    const std::string& AssetPath() const { return m_AssetPath; }
    bool IsLoaded() const { return m_IsLoaded; }
    bool HasTemplate() const { return m_SourcePrefab != nullptr; }
    std::size_t ParkedCount() const { return m_InstanceQueue.size(); }
    std::size_t WaitingCount() const { return m_LoadTaskList.size(); }

private:
    void LoadAsssetFinish(const std::shared_ptr<host::Asset>& asset);

    std::string m_AssetPath;
    std::shared_ptr<const host::Template> m_SourcePrefab;
    std::deque<host::Handle<host::GameObject>> m_InstanceQueue;
    std::vector<LoadTask*> m_LoadTaskList;
    bool m_IsLoaded = false;
};

} // namespace brumbix
