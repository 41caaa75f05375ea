#pragma once

#include "framework/core/item/ItemInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace brumbix {

// Conversions of text from table cells, JSON values and keys. Empty text reads as 0 or false. Integers
// take decimal digits with an optional sign and white space around them; the real forms also take "." as
// the decimal point, an exponent and "," group separators (so "1,5" reads 15). Text that is not a number
// of the type, or is out of its range, fails with std::invalid_argument or std::out_of_range.
class ExtendsBasetype final {
public:
    // The part id of a role's system and part number, as the part table answers it.
    using PartIdLookup =
        std::function<std::int32_t(std::int32_t roleId, std::int32_t system, std::int32_t part)>;

    ExtendsBasetype() = delete;

    static std::int32_t ToInt32(std::string_view value);
    static std::uint32_t ToUInt32(std::string_view value);
    static std::int64_t ToInt64(std::string_view value);
    static std::uint64_t ToUInt64(std::string_view value);
    static std::int16_t ToInt16(std::string_view value);
    static std::uint16_t ToUInt16(std::string_view value);
    static std::uint8_t ToByte(std::string_view value);
    static float ToSingle(std::string_view value);
    static double ToDouble(std::string_view value);
    // "true" and "false" in any letter case, else an integer that is true when not 0.
    static bool ToBoolean(std::string_view value);

    // The text cut at every `split`, each piece an integer (an empty piece is 0); no list for empty text.
    static std::optional<std::vector<std::int32_t>> ToListInt(std::string_view value, char split);
    // "id*count"; text without "*" fails.
    static Pooled<ItemInfo> ToItemInfo(std::string_view value);
    // "id*count;id*count..."; empty entries and entries without "*" are skipped.
    static ItemList ToItemList(std::string_view value);
    // "system_part*count;..." of one role; an entry of fewer than three pieces fails.
    static ItemList ToPartItemList(std::string_view value, std::int32_t roleId, const PartIdLookup& partIdOf);
};

} // namespace brumbix
