/*
 * Maps logical asset paths to the archives that hold them, from a JSON list of objects. Load hands
 * the file's text to ParseText when the asset arrives, and GetBundlePath then answers from the
 * map. The map holds raw pointers to pooled entries, so each one must go back to the pool through
 * Clear, which the destructor and a successful reparse both call.
 */
#include "framework/services/localization/AssetListConfig.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/localization/TextListLoad.h"
#include "framework/services/resource/ResourceManager.h"
#include "host/asset/AssetPaths.h"
#include "host/asset/TextAsset.h"

#include <nlohmann/json.hpp>

namespace brumbix {

AssetListConfig::~AssetListConfig() {
    Clear();
}

void AssetListConfig::Load(const std::string& assetPath, std::function<void()> callback) {
    m_Callback = std::move(callback);
    // The lambda holds a bare this, so the object must stay alive until the load has finished. The
    // path travels along as user data for OnLoadFinish.
    GameEntry::Resource().LoadAsset(assetPath, host::AssetKind::Text, std::any(assetPath),
                                    [this](const std::shared_ptr<host::Asset>& asset,
                                           const std::any& userData) { OnLoadFinish(asset, userData); });
}

void AssetListConfig::OnLoadFinish(const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
    FinishTextListLoad(
        asset, userData, [this](std::string_view text) { ParseText(text); }, m_Callback);
}

void AssetListConfig::ParseText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value and is reported
    // below. A plain null is accepted as "no list" and ends quietly.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !(doc.is_array() || doc.is_null())) {
        GameEntry::Logger().Error("The asset list is not a JSON list; the previous list is kept.");
        return;
    }
    if (doc.is_null() || doc.empty()) {
        return;
    }
    // The old entries go only after the text has proved to be a non-empty list, so the earlier
    // returns keep them.
    Clear();
    for (const auto& item : doc) {
        if (!item.is_object()) {
            continue;
        }
        auto member = [&](const char* key) {
            auto it = item.find(key);
            return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        std::string assetPath = member("AssetPath");
        if (assetPath.empty()) {
            continue;
        }
        if (m_AssetMap.contains(assetPath)) {
            GameEntry::Logger().Warning(
                "Asset path '{0}' is listed twice in the asset list; the first entry is kept.", assetPath);
            continue;
        }
        auto* data = ReferencePool::Acquire<AssetData>();
        data->AssetPath = assetPath;
        data->BundlePath = member("BundlePath");
        // The entry took its own copy of the path above, since the move here gives the string away
        // to the map key.
        m_AssetMap.emplace(std::move(assetPath), data);
    }
}

std::string AssetListConfig::GetBundlePath(const std::string& assetPath) const {
    if (auto it = m_AssetMap.find(assetPath); it != m_AssetMap.end()) {
        return it->second->BundlePath;
    }
    // Without an entry the archive name comes from the path itself: "ui/main.v2.prefab" is cut at
    // its last dot and gives "ui/main.v2".
    const std::size_t dot = assetPath.rfind('.');
    return dot == std::string::npos ? assetPath : assetPath.substr(0, dot);
}

void AssetListConfig::Clear() {
    for (auto& [path, data] : m_AssetMap) {
        ReferencePool::Release(data);
    }
    m_AssetMap.clear();
}

} // namespace brumbix
