#pragma once

#include "framework/core/pool/IReference.h"
#include "host/asset/Archive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace brumbix {

// One registered archive.
class BundleInfo final : public IReference {
public:
    int RefCount = 0;
    // True once the load attempt has ended, whether or not an archive was obtained.
    bool LoadFinish = false;
    std::string BundlePath;
    std::unique_ptr<host::Archive> AssetBundle;
    // The clock second after which a zero-count archive may be unloaded.
    std::uint32_t ValidTime = 0;

    // Seconds an archive stays after its last reference.
    static constexpr std::uint32_t kKeepSeconds = 5;

    void AddRef() { ++RefCount; }
    void RemoveRef(std::uint32_t clockSecond);
    void SetAssetBundle(std::unique_ptr<host::Archive> archive);
    // Empties every field and unloads the archive. Assets already handed out stay valid for their
    // holders either way, so both unload forms are this one.
    void Clear() override;
    void Unload() { Clear(); }
};

// The archive cache: archive name to its entry. Entries come from and go back to the reference pool.
class BundleManager {
public:
    BundleManager() = default;
    ~BundleManager();
    BundleManager(const BundleManager&) = delete;
    BundleManager& operator=(const BundleManager&) = delete;

    // Takes a pooled entry with no references, not loaded, and enters it.
    BundleInfo* Add(const std::string& name);
    bool ContainsKey(const std::string& name) const { return m_BundleCache.contains(name); }
    BundleInfo* GetBundleInfo(const std::string& name) const;
    // Stores the load's outcome on the entry, if there is one.
    void SetAssetBundle(const std::string& name, std::unique_ptr<host::Archive> archive);
    void Remove(const std::string& name) { m_BundleCache.erase(name); }
    // Returns an entry to the pool, which unloads its archive.
    static void Release(BundleInfo* info);
    void Clear();
    void Unload();
    std::size_t Count() const { return m_BundleCache.size(); }

private:
    std::unordered_map<std::string, BundleInfo*> m_BundleCache;
};

} // namespace brumbix
