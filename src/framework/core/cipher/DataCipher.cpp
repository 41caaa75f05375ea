#include "framework/core/cipher/DataCipher.h"

#include "framework/core/cipher/Encryption.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#ifndef BRUMBIX_DATA_KEY_DEFAULT_HEX
#error "BRUMBIX_DATA_KEY_DEFAULT_HEX must come from the build (cmake/BrumbixDataKey.cmake)"
#endif

namespace brumbix {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::vector<std::uint8_t> DefaultKey() {
    constexpr std::string_view hex = BRUMBIX_DATA_KEY_DEFAULT_HEX;
    std::vector<std::uint8_t> key;
    key.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return {};
        }
        key.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return key;
}

} // namespace

std::vector<std::uint8_t> DataCipher::ResolveKey(const char* overrideText) {
    if (overrideText != nullptr && overrideText[0] != '\0') {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(overrideText);
        return std::vector<std::uint8_t>(bytes, bytes + std::strlen(overrideText));
    }
    return DefaultKey();
}

std::span<const std::uint8_t> DataCipher::Key() {
    static const std::vector<std::uint8_t> key = ResolveKey(std::getenv("BRUMBIX_DATA_KEY"));
    return key;
}

void DataCipher::Apply(std::span<std::uint8_t> bytes, std::size_t length) {
    const int n = length >= bytes.size()
                      ? -1
                      : static_cast<int>(std::min<std::size_t>(length, std::numeric_limits<int>::max()));
    Utility::Encryption::GetSelfXorBytes(bytes, Key(), n);
}

} // namespace brumbix
