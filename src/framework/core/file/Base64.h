#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks).
class Base64 final {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);
    static void EncodeTo(std::span<const std::uint8_t> bytes, std::string& out);
    // The bytes, or nothing when the text is not Base64 (a character outside the alphabet, a length that is
    // not a multiple of 4, padding anywhere but at the end).
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    // The same into `out` (replacing what it held); false when the text is not Base64.
    static bool DecodeTo(std::string_view text, std::string& out);
};

} // namespace brumbix
