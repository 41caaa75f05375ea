#include "framework/core/cipher/DataCipher.h"

#include "framework/core/base/GameException.h"

#include <cstdlib>
#include <cstring>

#ifndef BRUMBIX_DATA_KEY_DEFAULT
#error "BRUMBIX_DATA_KEY_DEFAULT must be set by the build"
#endif

namespace brumbix {

std::vector<std::uint8_t> DataCipher::KeyFromSetting(const char* value) {
    const char* text = value != nullptr && *value != '\0' ? value : BRUMBIX_DATA_KEY_DEFAULT;
    return std::vector<std::uint8_t>(text, text + std::strlen(text));
}

std::span<const std::uint8_t> DataCipher::Key() {
    static const std::vector<std::uint8_t> s_Key = KeyFromSetting(std::getenv("BRUMBIX_DATA_KEY"));
    return s_Key;
}

void DataCipher::XorInPlace(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> code,
                            std::ptrdiff_t length) {
    if (code.empty()) {
        throw GameException("Code length is invalid.");
    }
    const std::size_t n = length < 0 || static_cast<std::size_t>(length) > bytes.size()
                              ? bytes.size()
                              : static_cast<std::size_t>(length);
    for (std::size_t i = 0, k = 0; i < n; ++i) {
        bytes[i] ^= code[k];
        if (++k == code.size()) {
            k = 0;
        }
    }
}

void DataCipher::Encrypt(std::span<std::uint8_t> data) {
    XorInPlace(data, Key());
}

std::vector<std::uint8_t> DataCipher::Decrypt(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> copy(data.begin(), data.end());
    XorInPlace(copy, Key());
    return copy;
}

void DataCipher::QuickEncrypt(std::span<std::uint8_t> data) {
    XorInPlace(data, Key(), kQuickEncryptLength);
}

std::vector<std::uint8_t> DataCipher::QuickDecrypt(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> copy(data.begin(), data.end());
    XorInPlace(copy, Key(), kQuickEncryptLength);
    return copy;
}

} // namespace brumbix
