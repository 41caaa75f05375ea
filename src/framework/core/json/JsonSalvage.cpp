#include "framework/core/json/JsonSalvage.h"

#include <cctype>
#include <string>

namespace brumbix {
namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The end of the string token that starts at `open` (a quote), just past its closing quote; npos when
// the text ends first.
std::size_t EndOfString(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Reads the member that starts at `at` (after a '{' or ',' of the top-level object) into `members`, when it
// is a quoted plain name, a colon and a value that is whole and parses.
void TryMember(std::string_view text, std::size_t at, JsonData& members) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    if (at >= text.size() || text[at] != '"') {
        return;
    }
    const std::size_t nameStart = at + 1;
    std::size_t nameEnd = nameStart;
    while (nameEnd < text.size() && IsNameChar(text[nameEnd])) {
        ++nameEnd;
    }
    if (nameEnd == nameStart || nameEnd + 1 >= text.size() || text[nameEnd] != '"' ||
        text[nameEnd + 1] != ':') {
        return;
    }
    const std::size_t valueStart = nameEnd + 2;
    std::size_t valueEnd = valueStart;
    if (valueStart < text.size() && text[valueStart] == '"') {
        valueEnd = EndOfString(text, valueStart);
    } else {
        while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}') {
            ++valueEnd;
        }
        // A value cut off by the end of the text is not known to be whole.
        if (valueEnd >= text.size()) {
            return;
        }
    }
    if (valueEnd == std::string_view::npos) {
        return;
    }
    JsonData value = JsonData::parse(text.substr(valueStart, valueEnd - valueStart), nullptr, false);
    if (!value.is_discarded() && !value.is_object() && !value.is_array()) {
        members[std::string(text.substr(nameStart, nameEnd - nameStart))] = std::move(value);
    }
}

} // namespace

JsonData JsonSalvage::Members(std::string_view text) {
    JsonData whole = JsonData::parse(text, nullptr, false);
    if (whole.is_object()) {
        return whole;
    }
    JsonData members = JsonData::object();
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case '"':
            i = EndOfString(text, i);
            if (i == std::string_view::npos) {
                return members;
            }
            --i;
            break;
        case '{':
            if (depth == 0) {
                TryMember(text, i + 1, members);
            }
            ++depth;
            break;
        case '[':
            ++depth;
            break;
        case '}':
        case ']':
            --depth;
            break;
        case ',':
            if (depth == 1) {
                TryMember(text, i + 1, members);
            }
            break;
        default:
            break;
        }
    }
    return members;
}

} // namespace brumbix
