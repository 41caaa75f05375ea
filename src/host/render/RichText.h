#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// One character of a text as it is drawn, with the colour a tag gave it, if any.
struct StyledChar {
    char32_t character = 0;
    std::uint32_t rgba = 0; // 0xRRGGBBAA, when `tinted`
    bool tinted = false;
};

// The text's UTF-8 as characters (a byte that does not decode becomes U+FFFD). With `rich`,
// "<color=#RRGGBB>" or "<color=#RRGGBBAA>" ... "</color>" colour what they enclose (they nest), and the
// tags <b>, <i> and <size=N> with their ends are taken out unshown; any other tag, or one that is not
// well formed, is shown as it is written.
void ParseRichText(std::string_view text, bool rich, std::vector<StyledChar>& out);

// The text without its tags, as UTF-8: what a reader sees.
std::string StripRichText(std::string_view text);

// How many characters a reader sees.
std::size_t VisibleLength(std::string_view text);

// The text up to its `count`th shown character, every tag before that point kept whole: a typewriter
// shows these prefixes in turn, and tags take no time.
std::string VisiblePrefix(std::string_view text, std::size_t count);

} // namespace brumbix::host
