/*
 * Keeps a counted entry for each archive name, from registration through the end of its load to
 * its release. Entries start with no references, and the one who uses an archive adds and removes
 * them.
 */
#include "framework/services/resource/BundleManager.h"

#include "framework/core/pool/ReferencePool.h"

namespace brumbix {

void BundleInfo::RemoveRef(std::uint32_t clockSecond) {
    if (--RefCount <= 0) {
        RefCount = 0;
        // If the last reference goes at second 100, ValidTime becomes 105. AddRef does not reset
        // it, so it has meaning only while RefCount is zero.
        ValidTime = clockSecond + kKeepSeconds;
    }
}

void BundleInfo::SetAssetBundle(std::unique_ptr<host::Archive> archive) {
    AssetBundle = std::move(archive);
    // Also set for a null archive, so a failed load counts as ended.
    LoadFinish = true;
}

void BundleInfo::Clear() {
    RefCount = 0;
    LoadFinish = false;
    BundlePath.clear();
    AssetBundle.reset();
    ValidTime = 0;
}

BundleManager::~BundleManager() {
    Clear();
}

BundleInfo* BundleManager::Add(const std::string& name) {
    if (BundleInfo* existing = GetBundleInfo(name)) {
        return existing;
    }
    auto* info = ReferencePool::Acquire<BundleInfo>();
    info->BundlePath = name;
    m_BundleCache.emplace(name, info);
    return info;
}

BundleInfo* BundleManager::GetBundleInfo(const std::string& name) const {
    auto it = m_BundleCache.find(name);
    return it == m_BundleCache.end() ? nullptr : it->second;
}

void BundleManager::SetAssetBundle(const std::string& name, std::unique_ptr<host::Archive> archive) {
    // Without an entry, the archive passed in is destroyed on return.
    if (BundleInfo* info = GetBundleInfo(name)) {
        info->SetAssetBundle(std::move(archive));
    }
}

void BundleManager::Release(BundleInfo* info) {
    ReferencePool::Release(info);
}

void BundleManager::Clear() {
    for (auto& [name, info] : m_BundleCache) {
        ReferencePool::Release(info);
    }
    m_BundleCache.clear();
}

void BundleManager::Unload() {
    for (auto& [name, info] : m_BundleCache) {
        // Entries are emptied before they go back to the pool; clearing one again changes nothing.
        info->Unload();
        ReferencePool::Release(info);
    }
    m_BundleCache.clear();
}

} // namespace brumbix
