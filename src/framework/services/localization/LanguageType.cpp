/*
 * Converts between language values and the names used for them in paths. Both directions use one
 * table whose index is the enum's number, so the table and the enum have to keep the same order.
 */
#include "framework/services/localization/LanguageType.h"

#include <array>

namespace brumbix {
namespace {

// Entry i names the language with value i; entry 7 is "Spanish_LatinAmerica", as in the enum. A
// new language needs its name here, its enum value and a higher kLanguageTypeCount together. With
// too few names the array still compiles and the last entries are empty.
constexpr std::array<std::string_view, kLanguageTypeCount> kNames = {"English",
                                                                     "ChineseSimplified",
                                                                     "Spanish",
                                                                     "Japanese",
                                                                     "Korean",
                                                                     "Russian",
                                                                     "ChineseTraditional",
                                                                     "Spanish_LatinAmerica",
                                                                     "French",
                                                                     "Portuguese_Brazil",
                                                                     "Portuguese_Portugal",
                                                                     "German",
                                                                     "Arabic",
                                                                     "Greek",
                                                                     "Thai",
                                                                     "Turkish",
                                                                     "SerboCroatian",
                                                                     "Italian",
                                                                     "Vietnamese"};

} // namespace

std::string_view LanguageTypeName(LanguageType language) {
    const int i = static_cast<int>(language);
    // The range check comes before the index, so a number cast to the enum from outside, such as
    // 19 or -1, gives an empty name instead of a read past the table.
    return i >= 0 && i < kLanguageTypeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

std::optional<LanguageType> LanguageTypeFromName(std::string_view name) {
    // The match is exact, including case: "Korean" is found at index 4 and gives that value, while
    // "korean" gives none.
    for (int i = 0; i < kLanguageTypeCount; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == name) {
            return static_cast<LanguageType>(i);
        }
    }
    return std::nullopt;
}

} // namespace brumbix
