#pragma once

#include "framework/services/localization/ILocalizationManager.h"
#include "framework/services/localization/LanguageType.h"
#include "framework/services/resource/EResourceMode.h"
#include "game/state/app/StartupComponents.h"
#include "host/scene/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumbix {

// Tells the localization module the language and the resource mode when created, and answers its
// questions for the update tip of each language: a text and a font.
class LocalizationComponent final : public host::CopyableComponent<LocalizationComponent>,
                                    public ILocalizationComponent,
                                    public ILocalizationManager {
public:
    struct UpdateTipText {
        LanguageType Language = LanguageType::ChineseSimplified;
        // The tip's text; none when the entry names no text.
        std::optional<std::string> Asset;
        std::shared_ptr<host::FontAsset> mFont;
    };

    void ReadSettings(host::ComponentSettings& settings) override;

    LanguageType GetLanguage() override { return m_Language; }
    EResourceMode GetResourceMode() override { return m_ResourceMode; }
    std::optional<std::string> GetText(LanguageType language) override;
    std::shared_ptr<host::FontAsset> GetFont(LanguageType language) override;
    void SetLanguage(LanguageType language) override { m_Language = language; }
    void SetResourceMode(EResourceMode mode) override { m_ResourceMode = mode; }

    void SetUpdateTips(std::vector<UpdateTipText> tips) { m_UpdateTips = std::move(tips); }

protected:
    void OnCreate() override;

private:
    const UpdateTipText* Current(LanguageType language) const;

    EResourceMode m_ResourceMode = EResourceMode::StreamingAssets;
    LanguageType m_Language = LanguageType::ChineseSimplified;
    std::vector<UpdateTipText> m_UpdateTips;
    // The first entry of each language.
    std::map<LanguageType, std::size_t> tipMap;
    std::optional<std::size_t> curConfig;
};

} // namespace brumbix
