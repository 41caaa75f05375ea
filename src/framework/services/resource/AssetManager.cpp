/*
 * Keeps a reference-counted entry for each requested asset path. The cache only stores entries:
 * callers do the counting through AddRef and RemoveRef.
 */
#include "framework/services/resource/AssetManager.h"

#include "framework/core/pool/ReferencePool.h"

namespace brumbix {

void AssetInfo::AddRef() {
    ++RefCount;
    ReleaseTime = 0;
}

void AssetInfo::RemoveRef(std::uint32_t clockSecond) {
    // With two references, a removal at second 40 leaves one and ReleaseTime stays 0; the next at
    // second 55 leaves none and records 55. The count is held at zero if removals exceed
    // additions.
    if (--RefCount <= 0) {
        RefCount = 0;
        ReleaseTime = clockSecond;
    }
}

void AssetInfo::Clear() {
    AssetPath.clear();
    BundlePath.clear();
    RefCount = 0;
    Asset.reset();
    RefList.clear();
    ReleaseTime = 0;
}

AssetManager::~AssetManager() {
    Clear();
}

AssetInfo* AssetManager::Add(const std::string& assetPath, const std::string& bundlePath,
                             std::vector<std::string> refList) {
    // An existing entry keeps its bundle path and dependency list, and its count is not raised.
    if (AssetInfo* existing = GetAssetInfo(assetPath)) {
        return existing;
    }
    auto* info = ReferencePool::Acquire<AssetInfo>();
    info->AssetPath = assetPath;
    info->BundlePath = bundlePath;
    info->RefList = std::move(refList);
    m_AssetCache.emplace(assetPath, info);
    return info;
}

AssetInfo* AssetManager::GetAssetInfo(const std::string& assetPath) const {
    auto it = m_AssetCache.find(assetPath);
    return it == m_AssetCache.end() ? nullptr : it->second;
}

void AssetManager::SetAsset(const std::string& assetPath, std::shared_ptr<host::Asset> asset) {
    AssetInfo* info = GetAssetInfo(assetPath);
    // A null asset is ignored, so it cannot replace one already stored.
    if (info != nullptr && asset) {
        info->Asset = std::move(asset);
    }
}

// The key must be removed from the cache as well, or Clear would release the same entry again.
void AssetManager::Release(AssetInfo* info) {
    ReferencePool::Release(info);
}

void AssetManager::Clear() {
    for (auto& [path, info] : m_AssetCache) {
        ReferencePool::Release(info);
    }
    m_AssetCache.clear();
}

} // namespace brumbix
