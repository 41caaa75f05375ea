/*
 * Splits UTF-8 text into tags and shown characters in one walk that four functions share. At each
 * '<' Walk asks ReadTag what follows, keeps the open colours on a stack, and passes every decoded
 * character with its byte range to a callback, which stops the walk by returning false. The
 * callbacks collect, copy, count or cut, so stripping, counting and cutting agree on what a shown
 * character is. Copied pieces keep their original bytes, even those that do not decode.
 */
#include "host/render/RichText.h"

#include "host/render/Color.h"

namespace brumbix::host {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one character at `pos`, moving past it.
char32_t Decode(std::string_view text, std::size_t& pos) {
    // The caller must make sure that pos is inside the text.
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // The last byte of the sequence must lie inside the text. A cut-off E4 B8 at the end gives two
    // replacements, one per byte.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        // Only the lead byte is used up, so a good character after a broken one is not lost: C3 41
        // gives U+FFFD and then 'A'.
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        // Each further byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    pos += static_cast<std::size_t>(extra) + 1;
    // Rejects encodings longer than needed, values past Unicode's end and surrogates. pos has
    // already moved on, so the whole sequence becomes one replacement: C0 80 decodes to 0, below
    // the minimum of 0x80.
    if (value < kMin[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    return value;
}

enum class TagKind { None, ColorOpen, ColorClose, Hidden };

// The tag starting at `pos` (a '<'), and where it ends (one past its '>').
TagKind ReadTag(std::string_view text, std::size_t pos, std::size_t& end, std::uint32_t& rgba) {
    // The first '>' ends the tag, whatever lies between. In "a < b <b>" the first '<' gets the
    // body " b <b", matches nothing and is shown, and the second is then read as a tag of its own.
    const std::size_t close = text.find('>', pos);
    if (close == std::string_view::npos) {
        return TagKind::None;
    }
    const std::string_view body = text.substr(pos + 1, close - pos - 1);
    end = close + 1;
    if (body.rfind("color=", 0) == 0) {
        Color color;
        if (!Color::Parse(body.substr(6), color)) {
            return TagKind::None;
        }
        rgba = color.ToRgba();
        return TagKind::ColorOpen;
    }
    if (body == "/color") {
        return TagKind::ColorClose;
    }
    if (body == "b" || body == "/b" || body == "i" || body == "/i" || body == "/size") {
        return TagKind::Hidden;
    }
    // At least one digit is required, so "<size=>" stays visible; the number itself is not used.
    if (body.rfind("size=", 0) == 0 && body.size() > 5) {
        for (char c : body.substr(5)) {
            if (c < '0' || c > '9') {
                return TagKind::None;
            }
        }
        return TagKind::Hidden;
    }
    return TagKind::None;
}

// Walks the text, calling onChar(character, start, end, tinted, rgba) per shown character.
template <typename OnChar>
void Walk(std::string_view text, bool rich, OnChar onChar) {
    // A stack, so that closing an inner colour brings back the one around it.
    std::vector<std::uint32_t> colours;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (rich && text[pos] == '<') {
            std::size_t end = 0;
            std::uint32_t rgba = 0;
            switch (ReadTag(text, pos, end, rgba)) {
            case TagKind::ColorOpen:
                colours.push_back(rgba);
                pos = end;
                continue;
            case TagKind::ColorClose:
                // A closing tag with no colour open is still hidden but changes nothing.
                if (!colours.empty()) {
                    colours.pop_back();
                }
                pos = end;
                continue;
            case TagKind::Hidden:
                pos = end;
                continue;
            case TagKind::None:
                // Leaves the switch, not the loop: the '<' is decoded below as an ordinary
                // character and the walk goes on right after it.
                break;
            }
        }
        const std::size_t start = pos;
        const char32_t character = Decode(text, pos);
        if (!onChar(character, start, pos, !colours.empty(), colours.empty() ? 0u : colours.back())) {
            return;
        }
    }
}

} // namespace

void ParseRichText(std::string_view text, bool rich, std::vector<StyledChar>& out) {
    out.clear();
    Walk(text, rich, [&](char32_t character, std::size_t, std::size_t, bool tinted, std::uint32_t rgba) {
        out.push_back({character, rgba, tinted});
        return true;
    });
}

std::string StripRichText(std::string_view text) {
    std::string shown;
    Walk(text, true, [&](char32_t, std::size_t start, std::size_t end, bool, std::uint32_t) {
        shown.append(text.substr(start, end - start));
        return true;
    });
    return shown;
}

std::size_t VisibleLength(std::string_view text) {
    std::size_t count = 0;
    Walk(text, true, [&](char32_t, std::size_t, std::size_t, bool, std::uint32_t) {
        ++count;
        return true;
    });
    return count;
}

std::string VisiblePrefix(std::string_view text, std::size_t count) {
    if (count == 0) {
        // Nothing shown yet: the tags at the front still open, so nothing is left but them.
        std::size_t cut = 0;
        Walk(text, true, [&](char32_t, std::size_t start, std::size_t, bool, std::uint32_t) {
            cut = start;
            return false;
        });
        // When no character is shown the callback never ran and cut is still 0, so the text, being
        // all tags, is returned whole. Otherwise "<b>Hi</b>" gives "<b>".
        return std::string(text.substr(0, VisibleLength(text) == 0 ? text.size() : cut));
    }
    std::size_t seen = 0;
    // Stays at the full length when count is larger than the number of shown characters.
    std::size_t cut = text.size();
    Walk(text, true, [&](char32_t, std::size_t, std::size_t end, bool, std::uint32_t) {
        if (++seen == count) {
            // The cut falls right after the character, so tags that follow it are left off:
            // "<b>Hi</b>" with a count of 2 gives "<b>Hi".
            cut = end;
            return false;
        }
        return true;
    });
    return std::string(text.substr(0, cut));
}

} // namespace brumbix::host
