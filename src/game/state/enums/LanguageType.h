/*
 * Numbers the languages explicitly, so reordering the list leaves each value unchanged;
 * UIEvent::ClickSettingChangeLanguage carries one as its payload.
 */
#pragma once

namespace brumbix {

enum class LanguageType {
    English = 0,
    ChineseSimplified = 1,
    Spanish = 2,
    Japanese = 3,
    Korean = 4,
    Russian = 5,
    ChineseTraditional = 6,
    Spanish_LatinAmerica = 7,
    French = 8,
    Portuguese_Brazil = 9,
    Portuguese_Portugal = 10,
    German = 11,
    Arabic = 12,
    Greek = 13,
    Thai = 14,
    Turkish = 15,
    SerboCroatian = 16,
    Italian = 17,
    Vietnamese = 18,
};

} // namespace brumbix
