#pragma once

#include "framework/services/localization/AssetData.h"
#include "host/asset/Asset.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brumbix {

// "Config/assethash.json": which archive holds which asset.
class AssetListConfig {
public:
    AssetListConfig() = default;
    ~AssetListConfig();
    AssetListConfig(const AssetListConfig&) = delete;
    AssetListConfig& operator=(const AssetListConfig&) = delete;

    // Loads the list through the asset facade and calls back when done, loaded or not.
    void Load(const std::string& assetPath, std::function<void()> callback);
    void OnLoadFinish(const std::shared_ptr<host::Asset>& asset, const std::any& userData);
    // Replaces the map with the text's entries; an empty or unreadable text changes nothing.
    void ParseText(std::string_view text);
    // The archive of a path: its entry's, else the path cut before its last "." (a path without one
    // is its own archive name).
    std::string GetBundlePath(const std::string& assetPath) const;
    void Clear();
    std::size_t Count() const { return m_AssetMap.size(); }

private:
    std::function<void()> m_Callback;
    std::unordered_map<std::string, AssetData*> m_AssetMap;
};

} // namespace brumbix
