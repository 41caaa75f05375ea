#include "framework/core/cipher/Encryption.h"

#include <stdexcept>

namespace brumbix::Utility {

std::span<std::uint8_t> Encryption::GetSelfXorBytes(std::span<std::uint8_t> bytes,
                                                    std::span<const std::uint8_t> code, int length) {
    if (code.empty()) {
        throw std::invalid_argument("Code length is invalid.");
    }
    const std::size_t n = length < 0 || static_cast<std::size_t>(length) > bytes.size()
                              ? bytes.size()
                              : static_cast<std::size_t>(length);
    // Whole turns of the key first, then the rest.
    std::size_t i = 0;
    for (; i + code.size() <= n; i += code.size()) {
        for (std::size_t k = 0; k < code.size(); ++k) {
            bytes[i + k] ^= code[k];
        }
    }
    for (std::size_t k = 0; i < n; ++i, ++k) {
        bytes[i] ^= code[k];
    }
    return bytes;
}

std::vector<std::uint8_t> Encryption::GetXorBytes(std::span<const std::uint8_t> bytes,
                                                  std::span<const std::uint8_t> code, int length) {
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    GetSelfXorBytes(copy, code, length);
    return copy;
}

} // namespace brumbix::Utility
