#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace brumbix {

// The one data key of the game and the cipher bound to it. The saved records use the whole length, the
// enciphered archives only their first QuickEncryptLength bytes. The cipher hides data from casual
// reading; it is not protection. The key is a setting: the environment's BRUMBIX_DATA_KEY when set and
// not empty, else the build's default (BRUMBIX_DATA_KEY_DEFAULT at configure time). It is never logged.
class DataCipher final {
public:
    static constexpr std::size_t QuickEncryptLength = 512;
    static constexpr std::size_t WholeLength = std::numeric_limits<std::size_t>::max();

    DataCipher() = delete;

    // The key, read once on first use.
    static std::span<const std::uint8_t> Key();

    // XORs the first `length` bytes (all of them when there are fewer) with the key, in place; applying
    // it twice with the same length restores the bytes.
    static void Apply(std::span<std::uint8_t> bytes, std::size_t length = WholeLength);

    // The key an override text (null or empty: none) selects over the build's default.
    static std::vector<std::uint8_t> ResolveKey(const char* overrideText);
};

} // namespace brumbix
