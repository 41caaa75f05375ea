#pragma once

#include "framework/core/pool/IReference.h"
#include "host/asset/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace brumbix {

// One logical asset path that has been requested and not yet released.
class AssetInfo final : public IReference {
public:
    std::string AssetPath;
    std::string BundlePath;
    int RefCount = 0;
    std::shared_ptr<host::Asset> Asset;
    // The archive's direct dependencies as known at the first request.
    std::vector<std::string> RefList;
    // The clock second at which RefCount last fell to zero; 0 while referenced.
    std::uint32_t ReleaseTime = 0;

    void AddRef();
    void RemoveRef(std::uint32_t clockSecond);
    void Clear() override;
};

// The asset cache: logical path to its entry. Entries come from and go back to the reference pool.
class AssetManager {
public:
    AssetManager() = default;
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Takes a pooled entry and enters it; a path already present is kept as it is.
    AssetInfo* Add(const std::string& assetPath, const std::string& bundlePath,
                   std::vector<std::string> refList);
    bool ContainsKey(const std::string& assetPath) const { return m_AssetCache.contains(assetPath); }
    AssetInfo* GetAssetInfo(const std::string& assetPath) const;
    void SetAsset(const std::string& assetPath, std::shared_ptr<host::Asset> asset);
    // Removes the key only; the entry is still to be released.
    void Remove(const std::string& assetPath) { m_AssetCache.erase(assetPath); }
    static void Release(AssetInfo* info);
    // Releases every entry and empties the cache.
    void Clear();
    std::size_t Count() const { return m_AssetCache.size(); }

private:
    std::unordered_map<std::string, AssetInfo*> m_AssetCache;
};

} // namespace brumbix
