#pragma once

#include "framework/services/localization/LanguageType.h"

#include <string_view>

namespace brumbix {

// The game's defaults: settings before the player changes them, prestige bases, the rating prompt and
// the keys of the remote configuration.
class DefaultConfig final {
public:
    DefaultConfig() = delete;

    static constexpr float MusicVolume = 1.0f;
    static constexpr float SfxVolume = 1.0f;
    static constexpr bool Vibra = true;
    static constexpr float RotateSpeed = 0.5f;
    static constexpr float MaxRotateSpeed = 1.0f;
    static constexpr brumbix::LanguageType LanguageType = brumbix::LanguageType::English;
    static constexpr double PrestigeValueBaseEveryPart = 0.01;
    static constexpr double PrestigeValueBaseEveryPart1 = 0.05;
    static constexpr int PrestigeFilterNum = 4;
    static constexpr int PrestigeFilterNum1 = 6;
    static constexpr bool OnlySimplyChinese = false;
    // The spin wheel's rating row and the spin count from which it asks.
    static constexpr int StarID = 5;
    static constexpr int StarCount = 3;
    static constexpr std::string_view k_chapingad_open = "chapingad_open";
    static constexpr std::string_view k_chapingad_day1 = "chapingad_day1";
    static constexpr std::string_view k_chapingad_day2 = "chapingad_day2";
    static constexpr std::string_view k_showgift = "showgift";
    static constexpr std::string_view k_jiliad_open = "jiliad_open";

    // The game language for the device's language tag ("pt-BR", "ja", ...), used at the first start:
    // exact tags first, then the prefixes "fr", "en" and "zh" (simplified or traditional by what the
    // system reports), else the default language. Matching is case-sensitive.
    static brumbix::LanguageType GetLanguageTypeBySystem(std::string_view languageTag,
                                                         bool systemIsSimplifiedChinese);
};

} // namespace brumbix
