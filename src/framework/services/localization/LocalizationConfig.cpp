/*
 * Keeps the list of asset paths that exist once per language and rewrites such paths to the chosen
 * language's version. Load fetches the JSON list and ParseText stores it; until then no path
 * counts as listed, and the path methods treat them all as common to every language. The paths are
 * held twice, in a vector for order and in a set for lookup, and the two must change together.
 */
#include "framework/services/localization/LocalizationConfig.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/services/localization/TextListLoad.h"
#include "framework/services/resource/ResourceManager.h"
#include "host/asset/TextAsset.h"

#include <nlohmann/json.hpp>

namespace brumbix {

void LocalizationConfig::Load(const std::string& assetPath, std::function<void()> callback) {
    m_Callback = std::move(callback);
    GameEntry::Resource().LoadAsset(assetPath, host::AssetKind::Text, std::any(assetPath),
                                    [this](const std::shared_ptr<host::Asset>& asset,
                                           const std::any& userData) { OnLoadFinish(asset, userData); });
}

void LocalizationConfig::OnLoadFinish(const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
    FinishTextListLoad(
        asset, userData, [this](std::string_view text) { ParseText(text); }, m_Callback);
}

void LocalizationConfig::ParseText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // One element that is not a string refuses the whole list, so a half-read list never replaces
    // the old one. Broken JSON is not an array and lands in the same branch; only a plain null
    // passes without an Error line.
    bool strings = doc.is_array();
    for (const auto& item : doc.is_array() ? doc : nlohmann::json::array()) {
        strings = strings && item.is_string();
    }
    if (!strings) {
        if (!doc.is_null()) {
            GameEntry::Logger().Error(
                "The localization list is not a JSON list of paths; the previous list is kept.");
        }
        return;
    }
    if (doc.empty()) {
        return;
    }
    Clear();
    for (const auto& item : doc) {
        std::string path = item.get<std::string>();
        // The set admits a path once, and only then does it join the vector. A list of "a", "b",
        // "a" is stored as "a", "b", in order of first appearance.
        if (m_Listed.insert(path).second) {
            m_AssetList.push_back(std::move(path));
        }
    }
}

std::string LocalizationConfig::GetLocalizationPath(const std::string& assetPath,
                                                    LanguageType language) const {
    // The lookup is exact and minds case, so callers must pass the path as the list writes it. For
    // Korean a listed "ui/logo.png" becomes "Localization/Korean/ui/logo.png".
    return Contains(assetPath) ? Format("Localization/{0}/{1}", LanguageTypeName(language), assetPath)
                               : assetPath;
}

std::string LocalizationConfig::GetEditorLocalizationPath(const std::string& assetPath,
                                                          LanguageType language) const {
    return Contains(assetPath)
               ? Format("Assets/Res/Localization/{0}/{1}", LanguageTypeName(language), assetPath)
               : "Assets/BundleData/" + assetPath;
}

void LocalizationConfig::Clear() {
    m_AssetList.clear();
    m_Listed.clear();
}

} // namespace brumbix
