#pragma once

#include "framework/core/registry/GameModule.h"
#include "framework/services/localization/AssetListConfig.h"
#include "framework/services/localization/ILocalizationManager.h"
#include "framework/services/localization/LanguageType.h"
#include "framework/services/localization/LocalizationConfig.h"
#include "framework/services/localization/TextId.h"
#include "framework/services/localization/UpdateTipsConfig.h"
#include "framework/services/resource/EResourceMode.h"

#include <functional>
#include <memory>
#include <string>

namespace brumbix {

// Holds the language and the resource mode, and turns logical asset paths into what the loaders need:
// archive names, built-in and development paths, archive file paths, per-language variants.
class LocalizationManager final : public GameModule {
public:
    // Takes the game side's language and mode; the game side must outlive the module's use of it.
    void Initialize(ILocalizationManager* localizationable);

    LanguageType Language() const { return m_Language; }
    void SetLanguage(LanguageType language) { m_Language = language; }
    void SetLanguageType(LanguageType language) { m_Language = language; }
    EResourceMode ResourceMode() const { return m_ResourceMode; }
    void SetResourceMode(EResourceMode mode) { m_ResourceMode = mode; }

    void LoadAssetList(std::function<void()> callback);
    void LoadLocalization(std::function<void()> callback);

    // The loader path of a logical path: an archive name (modes 1, 2), a development path (0) or the
    // built-in path (3), in lower case.
    std::string GetAssetPath(const std::string& assetPath) const;
    // The file of an archive (modes 1, 2); other modes give the path unchanged. A name that could leave
    // the archive folders is refused with an Error line and gives empty text.
    std::string GetAssetFullPath(const std::string& path) const;

    std::shared_ptr<host::FontAsset> GetFont() const;
    std::string GetTipById(TextId id) const;
    // Fills the tips table from the current language's tip text of the game side.
    void ParseTipText();

    AssetListConfig& AssetList() { return m_AssetListConfig; }
    LocalizationConfig& LocalizationList() { return m_LocalizationConfig; }

private:
    LanguageType m_Language = LanguageType::English;
    EResourceMode m_ResourceMode = EResourceMode::Editor;
    std::unique_ptr<UpdateTipsConfig> m_UpdateTips;
    AssetListConfig m_AssetListConfig;
    LocalizationConfig m_LocalizationConfig;
    ILocalizationManager* m_Localization = nullptr;
};

} // namespace brumbix
