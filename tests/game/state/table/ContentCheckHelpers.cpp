/*
 * Parses the small list formats used in table cells and builds the location text for problem
 * messages. Split does the cutting for the strict parsers, which return nullopt for the whole cell
 * as soon as one entry is malformed, so callers never see a partly read list.
 */
#include "ContentCheckHelpers.h"

#include "framework/core/table/TableCell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::test::content {

std::string At(std::string_view table, std::int64_t id, int column) {
    return std::string(table) + ".txt id " + std::to_string(id) + " column " + std::to_string(column);
}

// The pieces are views into the given text, which must stay alive while they are used. Empty
// pieces are kept: "a;b;" gives "a", "b" and "", which is why the strict parsers reject a trailing
// separator.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

std::optional<std::vector<Pair>> StrictItems(std::string_view text) {
    std::vector<Pair> pairs;
    // An empty cell is a valid empty list, distinct from the nullopt of a malformed one.
    if (text.empty()) {
        return pairs;
    }
    for (std::string_view entry : Split(text, ';')) {
        const auto pieces = Split(entry, '*');
        if (pieces.size() != 2) {
            return std::nullopt;
        }
        const auto id = TableCell::ToInt32(pieces[0]);
        const auto count = TableCell::ToUInt64(pieces[1]);
        // Empty pieces are refused explicitly, and both optionals are tested before they are
        // dereferenced below.
        if (pieces[0].empty() || pieces[1].empty() || !id || !count) {
            return std::nullopt;
        }
        pairs.push_back({*id, *count});
    }
    return pairs;
}

std::optional<std::vector<Condition>> StrictConditions(std::string_view text) {
    std::vector<Condition> conditions;
    if (text.empty() || text == "0") {
        return conditions;
    }
    for (std::string_view entry : Split(text, ';')) {
        const auto star = Split(entry, '*');
        if (star.size() != 2) {
            return std::nullopt;
        }
        // "1_2*3" is cut at the star into "1_2" and "3", then at the underscore, giving system 1,
        // part 2, count 3.
        const auto sp = Split(star[0], '_');
        if (sp.size() != 2) {
            return std::nullopt;
        }
        const auto system = TableCell::ToInt32(sp[0]);
        const auto part = TableCell::ToInt32(sp[1]);
        const auto count = TableCell::ToUInt64(star[1]);
        if (sp[0].empty() || sp[1].empty() || star[1].empty() || !system || !part || !count) {
            return std::nullopt;
        }
        conditions.push_back({*system, *part, *count});
    }
    return conditions;
}

bool IsSpritePath(std::string_view text) {
    // Exactly one dot with text on both sides is required, so "a.b" passes while "a", ".b" and
    // "a.b.c" fail.
    const auto pieces = Split(text, '.');
    return pieces.size() == 2 && !pieces[0].empty() && !pieces[1].empty();
}

} // namespace brumbix::test::content
