/*
 * Picks a language from a device tag by scanning a fixed table and then trying three prefixes; the
 * first match wins, and the result depends on the two arguments alone.
 */
#include "game/state/config/DefaultConfig.h"

#include <array>
#include <utility>

namespace brumbix {

brumbix::LanguageType DefaultConfig::GetLanguageTypeBySystem(std::string_view languageTag,
                                                             bool systemIsSimplifiedChinese) {
    using L = brumbix::LanguageType;
    // The size must follow the number of rows: a surplus slot would hold an empty tag, which an
    // empty languageTag would match.
    static constexpr std::array<std::pair<std::string_view, L>, 17> exact = {{
        {"es", L::Spanish},
        {"es-419", L::Spanish_LatinAmerica},
        {"pt-BR", L::Portuguese_Brazil},
        {"pt-PT", L::Portuguese_Portugal},
        {"ja-JP", L::Japanese},
        {"ja", L::Japanese},
        {"ko-KR", L::Korean},
        {"ko", L::Korean},
        {"ru-MD", L::Russian},
        {"ru-RU", L::Russian},
        {"ru-UA", L::Russian},
        {"ru", L::Russian},
        {"de", L::German},
        {"de-ch", L::German},
        {"de-at", L::German},
        {"de-lu", L::German},
        {"de-li", L::German},
    }};
    for (const auto& [tag, language] : exact) {
        if (tag == languageTag) {
            return language;
        }
    }
    // Prefixes accept any region, so "fr" and "fr-CA" both give French.
    if (languageTag.starts_with("fr")) {
        return L::French;
    }
    if (languageTag.starts_with("en")) {
        return L::English;
    }
    // The flag decides here, whatever follows "zh".
    if (languageTag.starts_with("zh")) {
        return systemIsSimplifiedChinese ? L::ChineseSimplified : L::ChineseTraditional;
    }
    return DefaultConfig::LanguageType;
}

} // namespace brumbix
