#pragma once

#include "framework/services/localization/LanguageType.h"
#include "framework/services/resource/EResourceMode.h"
#include "host/asset/FontAsset.h"

#include <memory>
#include <optional>
#include <string>

namespace brumbix {

// What the game side tells the localization module: its language, its resource mode, and per language
// an update-tip text and a font.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;
    virtual LanguageType GetLanguage() = 0;
    virtual EResourceMode GetResourceMode() = 0;
    // None when the language has no tip text.
    virtual std::optional<std::string> GetText(LanguageType language) = 0;
    // None when the language has no font.
    virtual std::shared_ptr<host::FontAsset> GetFont(LanguageType language) = 0;
};

} // namespace brumbix
