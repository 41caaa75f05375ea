#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brumbix::Utility {

// A repeating-key XOR over bytes: byte i is XORed with key byte (i modulo the key length). The same call
// enciphers and deciphers. A negative length, or one beyond the bytes, covers them all.
class Encryption final {
public:
    static constexpr int QuickEncryptLength = 512;

    Encryption() = delete;

    // Enciphers `bytes` in place and returns them. An empty key fails with "Code length is invalid.".
    static std::span<std::uint8_t> GetSelfXorBytes(std::span<std::uint8_t> bytes,
                                                   std::span<const std::uint8_t> code, int length = -1);
    // The same on a copy; `bytes` are left as they are.
    static std::vector<std::uint8_t> GetXorBytes(std::span<const std::uint8_t> bytes,
                                                 std::span<const std::uint8_t> code, int length = -1);

    static std::span<std::uint8_t> GetQuickSelfXorBytes(std::span<std::uint8_t> bytes,
                                                        std::span<const std::uint8_t> code) {
        return GetSelfXorBytes(bytes, code, QuickEncryptLength);
    }
    static std::vector<std::uint8_t> GetQuickXorBytes(std::span<const std::uint8_t> bytes,
                                                      std::span<const std::uint8_t> code) {
        return GetXorBytes(bytes, code, QuickEncryptLength);
    }
};

} // namespace brumbix::Utility
