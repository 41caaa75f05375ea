#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// A colour of the overlay's texts, 8 bits a channel.
struct DebugColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const DebugColor&) const = default;
};

// A run of text of one look, out of the overlay's small markup: <b>...</b>, <color=#rrggbbaa>...</color>
// (or #rrggbb, or a colour name such as yellow). Anything else, a broken tag included, is text.
struct RichSpan {
    std::string_view text;
    bool bold = false;
    bool colored = false;
    DebugColor color;
};

std::vector<RichSpan> ParseRichText(std::string_view markup);

// The colour's bytes as eight lowercase hexadecimal digits, "ffeb04ff".
std::string HexOf(DebugColor color);

// Text as the overlay keeps it from outside: valid UTF-8 (a bad byte becomes U+FFFD) and at most
// maxBytes long, cut on a character and marked with "...".
std::string SafeText(std::string_view text, std::size_t maxBytes);

// A local time in 100-ns ticks written with a pattern of yyyy, MM, dd, HH, mm, ss and fff; everything
// else stands as it is.
std::string FormatTicks(std::int64_t ticks, std::string_view pattern);

} // namespace brumbix
