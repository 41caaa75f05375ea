/*
 * Turns logical asset paths into loader paths according to the current language and resource mode.
 * Initialize takes both from the game side, and the two load methods then fill the lists on which
 * GetAssetPath relies. In the archive modes a path first gets its language variant, then its
 * archive name, and GetAssetFullPath finds the file for that name. Language and mode are read anew
 * at each call, so a change affects later lookups only.
 */
#include "framework/services/localization/LocalizationManager.h"

#include "framework/core/config/FilePath.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/asset/AssetPaths.h"

#include <filesystem>
#include <system_error>

namespace brumbix {

LocalizationManager& GameEntry::Localization() {
    return static_cast<LocalizationManager&>(Slot(ModuleSlot::Localization));
}

void LocalizationManager::Initialize(ILocalizationManager* localizationable) {
    m_Localization = localizationable;
    // A null game side leaves language and mode at their present values; GetFont then gives null
    // and ParseTipText does nothing.
    if (m_Localization != nullptr) {
        m_Language = m_Localization->GetLanguage();
        m_ResourceMode = m_Localization->GetResourceMode();
    }
    // The two lists stay the same objects, as loads in flight call back into them.
    m_UpdateTips = std::make_unique<UpdateTipsConfig>();
    m_AssetListConfig.Clear();
    m_LocalizationConfig.Clear();
}

void LocalizationManager::LoadAssetList(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    // Development paths are built without the archive list, so in this mode the callback runs at
    // once, before this method returns. LoadLocalization has no such shortcut, as development
    // paths do depend on its list.
    if (m_ResourceMode == EResourceMode::Editor) {
        callback();
        return;
    }
    m_AssetListConfig.Load(std::string(FilePath::AssetListConfig), std::move(callback));
}

void LocalizationManager::LoadLocalization(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    m_LocalizationConfig.Load(std::string(FilePath::LocalizationConfig), std::move(callback));
}

std::string LocalizationManager::GetAssetPath(const std::string& assetPath) const {
    switch (m_ResourceMode) {
    case EResourceMode::AssetBundle:
    case EResourceMode::StreamingAssets: {
        // The language variant comes first because the archive list is searched by the localized
        // path. In French, a listed "ui/Logo.png" without an archive entry becomes
        // "Localization/French/ui/Logo.png" and ends as "localization/french/ui/logo.assetbundle".
        // Lower case is applied last, since both lookups mind case.
        const std::string localized = m_LocalizationConfig.GetLocalizationPath(assetPath, m_Language);
        return host::ToLowerAscii(m_AssetListConfig.GetBundlePath(localized) + ".assetbundle");
    }
    case EResourceMode::Editor:
        return host::ToLowerAscii(m_LocalizationConfig.GetEditorLocalizationPath(assetPath, m_Language));
    case EResourceMode::Resources:
        return host::ToLowerAscii(assetPath);
    }
    return assetPath;
}

std::string LocalizationManager::GetAssetFullPath(const std::string& path) const {
    if (m_ResourceMode != EResourceMode::AssetBundle && m_ResourceMode != EResourceMode::StreamingAssets) {
        return path;
    }
    if (!host::IsSafeRelativePath(path)) {
        GameEntry::Logger().Error(
            "Archive name '{0}' is refused: it could name a file outside the archive folders.", path);
        return {};
    }
    // A downloaded archive takes precedence over the one shipped with the game. The error_code
    // form of exists does not throw on a file system error but gives false, so the shipped path is
    // used. StreamingAssets mode skips this step.
    if (m_ResourceMode == EResourceMode::AssetBundle) {
        const std::string downloaded = FilePath::BundleSavePath() + path;
        std::error_code ec;
        if (std::filesystem::exists(downloaded, ec)) {
            return downloaded;
        }
    }
    return FilePath::BundleStreamPath() + path;
}

std::shared_ptr<host::FontAsset> LocalizationManager::GetFont() const {
    return m_Localization != nullptr ? m_Localization->GetFont(m_Language) : nullptr;
}

std::string LocalizationManager::GetTipById(TextId id) const {
    return m_UpdateTips ? m_UpdateTips->GetTipById(id) : std::string();
}

void LocalizationManager::ParseTipText() {
    if (!m_UpdateTips || m_Localization == nullptr) {
        return;
    }
    // SetLanguage does not refill the tips, so this has to be called again after a change of
    // language. If the language has no text, the table stays as it is.
    if (auto text = m_Localization->GetText(m_Language)) {
        m_UpdateTips->ParseTable(*text);
    }
}

} // namespace brumbix
