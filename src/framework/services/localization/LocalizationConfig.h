#pragma once

#include "framework/services/localization/LanguageType.h"
#include "host/asset/Asset.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace brumbix {

// "Config/localization.json": the logical paths that have one version per language.
class LocalizationConfig {
public:
    void Load(const std::string& assetPath, std::function<void()> callback);
    void OnLoadFinish(const std::shared_ptr<host::Asset>& asset, const std::any& userData);
    // A text that reads as a non-empty list of paths replaces the list; anything else changes nothing.
    void ParseText(std::string_view text);
    bool Contains(const std::string& assetPath) const { return m_Listed.contains(assetPath); }
    // A listed path becomes "Localization/{language}/{path}"; others stay as they are.
    std::string GetLocalizationPath(const std::string& assetPath, LanguageType language) const;
    // A listed path becomes "Assets/Res/Localization/{language}/{path}"; others "Assets/BundleData/{path}".
    std::string GetEditorLocalizationPath(const std::string& assetPath, LanguageType language) const;
    const std::vector<std::string>& AssetList() const { return m_AssetList; }
    void Clear();

private:
    std::function<void()> m_Callback;
    std::vector<std::string> m_AssetList;
    std::unordered_set<std::string> m_Listed;
};

} // namespace brumbix
