/*
 * Reads the language, resource mode and update tips from the settings, then indexes the tips by
 * language on creation and registers with the localization module. Lookups go through Current,
 * which tries the last entry chosen by GetText, and fall back to the index. The index and the
 * remembered choice are positions in m_UpdateTips, so they hold for the list as it stood at
 * OnCreate.
 */
#include "game/flow/component/LocalizationComponent.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/localization/LocalizationManager.h"
#include "host/asset/FontAsset.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

#include <nlohmann/json.hpp>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(LocalizationComponent);

void LocalizationComponent::ReadSettings(host::ComponentSettings& settings) {
    m_ResourceMode = static_cast<EResourceMode>(
        settings.Int("resourceMode", static_cast<int>(EResourceMode::StreamingAssets)));
    m_Language = static_cast<LanguageType>(
        settings.Int("language", static_cast<int>(LanguageType::ChineseSimplified)));
    // Starts from an empty list so that a second read does not add to the first.
    m_UpdateTips.clear();
    const nlohmann::json& json = settings.Json();
    const auto tips = json.find("updateTips");
    // Tips are optional; a missing key leaves the list empty without an error.
    if (tips == json.end()) {
        return;
    }
    if (!tips->is_array()) {
        settings.Fail("\"updateTips\" must be an array");
        return;
    }
    for (const nlohmann::json& entry : *tips) {
        if (!entry.is_object() || !entry.contains("language") || !entry["language"].is_number_integer()) {
            // Reading stops at the first bad entry, and the tips before it stay in the list.
            settings.Fail("each of \"updateTips\" needs an integer \"language\"");
            return;
        }
        UpdateTipText tip;
        tip.Language = static_cast<LanguageType>(entry["language"].get<int>());
        if (entry.contains("text") && entry["text"].is_string()) {
            tip.Asset = entry["text"].get<std::string>();
        }
        if (entry.contains("font") && entry["font"].is_string()) {
            const std::string family = entry["font"].get<std::string>();
            // The settings give only a family name, so it is wrapped in a small JSON document to
            // pass through the font decoder. The string must outlive the call, since the span only
            // points into it.
            const std::string bytes = nlohmann::json{{"family", family}}.dump();
            host::AssetResult font = host::FontAsset::Decode(
                family, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            // A font that cannot be decoded leaves the tip without one; the text is still kept.
            tip.mFont = font ? std::dynamic_pointer_cast<host::FontAsset>(font.value()) : nullptr;
        }
        m_UpdateTips.push_back(std::move(tip));
    }
}

void LocalizationComponent::OnCreate() {
    tipMap.clear();
    curConfig.reset();
    for (std::size_t i = 0; i < m_UpdateTips.size(); ++i) {
        // emplace does not replace an existing key, so if entries 0 and 2 share a language, 0
        // stays.
        tipMap.emplace(m_UpdateTips[i].Language, i);
    }
    GameEntry::Localization().Initialize(this);
}

const LocalizationComponent::UpdateTipText* LocalizationComponent::Current(LanguageType language) const {
    if (curConfig && m_UpdateTips[*curConfig].Language == language) {
        return &m_UpdateTips[*curConfig];
    }
    return nullptr;
}

std::optional<std::string> LocalizationComponent::GetText(LanguageType language) {
    const UpdateTipText* tip = Current(language);
    if (tip == nullptr) {
        const auto it = tipMap.find(language);
        if (it == tipMap.end()) {
            return std::nullopt;
        }
        // Remembers the choice for later calls. GetFont uses this choice but does not change it.
        curConfig = it->second;
        tip = &m_UpdateTips[it->second];
    }
    return tip->Asset;
}

std::shared_ptr<host::FontAsset> LocalizationComponent::GetFont(LanguageType language) {
    if (const UpdateTipText* tip = Current(language)) {
        return tip->mFont;
    }
    const auto it = tipMap.find(language);
    return it != tipMap.end() ? m_UpdateTips[it->second].mFont : nullptr;
}

} // namespace brumbix
