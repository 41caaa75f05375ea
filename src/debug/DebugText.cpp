/*
 * Text helpers for the overlay: they split rich text into styled spans, turn arbitrary bytes into
 * valid UTF-8 of limited length, and print colours and times. Bad input raises no error here:
 * unknown tags stay as text, and broken bytes are replaced. HexOf writes the digits that
 * ParseColor reads after "#", so both must keep the order red, green, blue, alpha. No state is
 * kept between calls.
 */
#include "debug/DebugText.h"

#include "host/CivilTime.h"

#include <array>
#include <fmt/format.h>

namespace brumbix {
namespace {

// Shifts in four bits per digit: "eb" gives 14, then 14 * 16 + 11 = 235. Callers pass two digits,
// as more would be cut by the cast. On a bad digit out is left alone.
bool ParseHexByte(std::string_view text, std::uint8_t& out) {
    int value = 0;
    for (char c : text) {
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= c - '0';
        } else if (c >= 'a' && c <= 'f') {
            value |= c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            value |= c - 'A' + 10;
        } else {
            return false;
        }
    }
    out = static_cast<std::uint8_t>(value);
    return true;
}

// Takes a lower-case name, #rrggbb or #rrggbbaa. The size test comes before front(), which must
// not be called on an empty view. Without alpha digits the colour keeps DebugColor's default
// alpha, and out is written only when all parts parse.
bool ParseColor(std::string_view value, DebugColor& out) {
    struct Named {
        std::string_view name;
        DebugColor color;
    };
    static constexpr std::array<Named, 8> kNames{{{"white", {255, 255, 255, 255}},
                                                  {"black", {0, 0, 0, 255}},
                                                  {"red", {255, 0, 0, 255}},
                                                  {"green", {0, 255, 0, 255}},
                                                  {"blue", {0, 0, 255, 255}},
                                                  {"yellow", {255, 235, 4, 255}},
                                                  {"cyan", {0, 255, 255, 255}},
                                                  {"grey", {128, 128, 128, 255}}}};
    for (const Named& named : kNames) {
        if (named.name == value) {
            out = named.color;
            return true;
        }
    }
    if (value.size() != 7 && value.size() != 9) {
        return false;
    }
    if (value.front() != '#') {
        return false;
    }
    DebugColor color;
    const bool ok = ParseHexByte(value.substr(1, 2), color.r) && ParseHexByte(value.substr(3, 2), color.g) &&
                    ParseHexByte(value.substr(5, 2), color.b) &&
                    (value.size() == 7 || ParseHexByte(value.substr(7, 2), color.a));
    if (ok) {
        out = color;
    }
    return ok;
}

// The length of the UTF-8 character starting at text[i], 0 when it is no valid one.
std::size_t CharLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        return 1;
    }
    // The ranges leave out C0 and C1, which could only start overlong forms, and F5 upwards, which
    // would pass 10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // A character cut off by the end of the text is invalid, and the test keeps the loop below
    // inside the view.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    // E0 80 AF decodes to 0x2F, which fits in one byte, so it is refused as overlong. Two-byte
    // forms need no such test because their lead starts at C2.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

} // namespace

// Text from start up to a known tag is flushed with the style in force before that tag changes it.
// For "a<b>c</b>" the first tag flushes "a" as plain and moves start to 4, the second flushes "c"
// as bold, and the final flush finds nothing left. Bold is a count and colours are a stack, so
// closing an inner tag returns to the outer style.
std::vector<RichSpan> ParseRichText(std::string_view markup) {
    std::vector<RichSpan> spans;
    int bold = 0;
    std::vector<DebugColor> colors;
    std::size_t start = 0;
    std::size_t i = 0;
    const auto flush = [&](std::size_t end) {
        if (end > start) {
            RichSpan span;
            span.text = markup.substr(start, end - start);
            span.bold = bold > 0;
            span.colored = !colors.empty();
            if (span.colored) {
                span.color = colors.back();
            }
            spans.push_back(span);
        }
    };
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = markup.find('>', i);
        // With no ">" left, no later tag can close either; the final flush takes the rest as text.
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view tag = markup.substr(i + 1, close - i - 1);
        DebugColor color;
        bool known = true;
        if (tag == "b") {
            flush(i);
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            flush(i);
            --bold;
        } else if (tag.starts_with("color=") && ParseColor(tag.substr(6), color)) {
            flush(i);
            colors.push_back(color);
        } else if (tag == "/color" && !colors.empty()) {
            flush(i);
            colors.pop_back();
        } else {
            known = false;
        }
        if (known) {
            i = close + 1;
            start = i;
        } else {
            // Steps past the "<" alone and leaves start in place, so an unknown tag stays in the
            // text. In "<<b>" the first try reads "<b" and fails, and the next finds the real tag.
            ++i;
        }
    }
    flush(markup.size());
    return spans;
}

std::string HexOf(DebugColor color) {
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

// Works by whole characters, so a cut does not split one. The limit excludes the dots: "abcde"
// with maxBytes 4 gives "abcd...", 7 bytes. An invalid byte becomes a three-byte replacement, so
// the result can be longer than the input, and the limit is tested on the output.
std::string SafeText(std::string_view text, std::size_t maxBytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    static constexpr std::string_view kCut = "...";
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + kCut.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharLength(text, i);
        const std::string_view piece = length > 0 ? text.substr(i, length) : kReplacement;
        if (out.size() + piece.size() > maxBytes) {
            out += kCut;
            return out;
        }
        out += piece;
        // After a bad byte only that byte is skipped, so a valid character right behind it is
        // kept.
        i += length > 0 ? length : 1;
    }
    return out;
}

std::string FormatTicks(std::int64_t ticks, std::string_view pattern) {
    const host::CivilTime t = host::ToCivil(ticks);
    struct Token {
        std::string_view text;
        int value;
        int width;
    };
    const std::array<Token, 7> tokens{{{"yyyy", t.year, 4},
                                       {"MM", t.month, 2},
                                       {"dd", t.day, 2},
                                       {"HH", t.hour, 2},
                                       {"mm", t.minute, 2},
                                       {"ss", t.second, 2},
                                       {"fff", t.millisecond, 3}}};
    std::string out;
    // Tokens are matched by case, which separates MM for months from mm for minutes. Anything
    // else, a single H included, is copied as it stands.
    for (std::size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (const Token& token : tokens) {
            if (pattern.substr(i).starts_with(token.text)) {
                // The second brace takes the width from the token: 7 with width 3 prints as 007.
                out += fmt::format("{:0{}}", token.value, token.width);
                i += token.text.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            out += pattern[i++];
        }
    }
    return out;
}

} // namespace brumbix
