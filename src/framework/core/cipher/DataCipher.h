#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brumbix {

// The data cipher that hides saved data and asset archives: a repeating-key XOR. It hides, it does not
// protect. The key is a setting: BRUMBIX_DATA_KEY when set, else the build's default (CMake's
// BRUMBIX_DATA_KEY_DEFAULT). It is never logged.
class DataCipher final {
public:
    // How many leading bytes the quick forms cover.
    static constexpr std::ptrdiff_t kQuickEncryptLength = 512;

    DataCipher() = delete;

    // The key's bytes, read from the setting at first use.
    static std::span<const std::uint8_t> Key();
    // The key that a setting's value gives: the value when it is not empty, else the build's default.
    static std::vector<std::uint8_t> KeyFromSetting(const char* value);

    // XORs byte i with code[i % code length] for the first `length` bytes (all of them when `length` is
    // negative or longer than the bytes); applying it twice restores the bytes. An empty code throws
    // GameException "Code length is invalid.".
    static void XorInPlace(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> code,
                           std::ptrdiff_t length = -1);

    // With the data key: the whole length in place, or on a copy.
    static void Encrypt(std::span<std::uint8_t> data);
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data);
    // With the data key: the first 512 bytes in place, or on a copy.
    static void QuickEncrypt(std::span<std::uint8_t> data);
    static std::vector<std::uint8_t> QuickDecrypt(std::span<const std::uint8_t> data);
};

} // namespace brumbix
