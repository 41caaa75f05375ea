#pragma once

#include <optional>
#include <string_view>

namespace brumbix {

enum class LanguageType : int {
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

inline constexpr int kLanguageTypeCount = 19;

// The name a language is written by in paths ("ChineseSimplified"); empty for a value outside the list.
std::string_view LanguageTypeName(LanguageType language);
std::optional<LanguageType> LanguageTypeFromName(std::string_view name);

} // namespace brumbix
