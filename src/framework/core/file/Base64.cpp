/*
 * Turns bytes into Base64 text and back through two tables: kAlphabet maps a 6-bit value to its
 * character, and kReverse, built from it at compile time, maps a character back. Encode wraps
 * EncodeTo. Both decoders size their output with DecodedSize and then let DecodeInto check and
 * write in one pass, so those two helpers must agree on padding.
 */
#include "framework/core/file/Base64.h"

#include <array>

namespace brumbix {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) {
        v = -1;
    }
    // Stops at 64 to leave out the string's terminating zero, which stays -1 like '=' and the rest
    // outside the alphabet.
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kReverse = MakeReverse();

} // namespace

// Appends after what out holds, so bytes must not view out's own storage, which resize may move.
// Each started group of three takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
void Base64::EncodeTo(std::span<const std::uint8_t> bytes, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + (bytes.size() + 2) / 3 * 4);
    char* p = out.data() + start;
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        *p++ = kAlphabet[(v >> 18) & 63];
        *p++ = kAlphabet[(v >> 12) & 63];
        *p++ = kAlphabet[(v >> 6) & 63];
        *p++ = kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: the single byte 255 gives the values 63 and 48, so
        // "/w==".
        std::uint32_t v = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            v |= std::uint32_t{bytes[i + 1]} << 8;
        }
        *p++ = kAlphabet[(v >> 18) & 63];
        *p++ = kAlphabet[(v >> 12) & 63];
        *p++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        *p++ = '=';
    }
}

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    EncodeTo(bytes, out);
    return out;
}

namespace {

// Decodes whole groups of four characters into `out`, which has room for them; false on a character
// outside the alphabet or padding out of place.
template <class Out>
bool DecodeInto(std::string_view text, Out* out) {
    if (text.size() % 4 != 0) {
        return false;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    const std::size_t groups = text.size() / 4;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t g = 0; g + 1 < groups || (g + 1 == groups && padding == 0); ++g) {
        const std::int32_t a = kReverse[in[0]], b = kReverse[in[1]], c = kReverse[in[2]], d = kReverse[in[3]];
        // One -1 makes the OR negative, so a single test covers all four characters, a stray '='
        // included.
        if ((a | b | c | d) < 0) {
            return false;
        }
        const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) |
                                (static_cast<std::uint32_t>(b) << 12) | (static_cast<std::uint32_t>(c) << 6) |
                                static_cast<std::uint32_t>(d);
        out[0] = static_cast<Out>(v >> 16);
        out[1] = static_cast<Out>((v >> 8) & 0xFF);
        out[2] = static_cast<Out>(v & 0xFF);
        in += 4;
        out += 3;
    }
    // The padded group yields one or two bytes: "/w==" gives 63 << 18 | 48 << 12 = 0xFF0000, whose
    // top byte is 255.
    if (padding > 0) {
        const std::int32_t a = kReverse[in[0]], b = kReverse[in[1]];
        const std::int32_t c = padding == 1 ? kReverse[in[2]] : 0;
        if ((a | b | c) < 0) {
            return false;
        }
        const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) |
                                (static_cast<std::uint32_t>(b) << 12) | (static_cast<std::uint32_t>(c) << 6);
        out[0] = static_cast<Out>(v >> 16);
        if (padding == 1) {
            out[1] = static_cast<Out>((v >> 8) & 0xFF);
        }
    }
    return true;
}

// Eight characters ending in one '=' give 6 - 1 = 5. A bad length gives 0, and DecodeInto then
// fails before writing.
std::size_t DecodedSize(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        return 0;
    }
    return text.size() / 4 * 3 - (text.back() != '=' ? 0 : text[text.size() - 2] == '=' ? 2 : 1);
}

} // namespace

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> out(DecodedSize(text));
    if (!DecodeInto(text, out.data())) {
        return std::nullopt;
    }
    return out;
}

// out is resized before the text is checked, so use its contents only after true; text must not
// view out.
bool Base64::DecodeTo(std::string_view text, std::string& out) {
    out.resize(DecodedSize(text));
    return DecodeInto(text, out.data());
}

} // namespace brumbix
