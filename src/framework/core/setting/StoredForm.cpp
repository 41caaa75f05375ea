#include "framework/core/setting/StoredForm.h"

#include "framework/core/cipher/DataCipher.h"
#include "framework/core/file/Base64.h"
#include "framework/core/json/JsonUtils.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brumbix {

std::string StoredForm::Write(std::string_view text) {
    std::string bytes(text);
    const std::span<std::uint8_t> view(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
    DataCipher::Apply(view);
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4 + 2);
    out += '"';
    Base64::EncodeTo(view, out);
    out += '"';
    return out;
}

std::string StoredForm::Read(std::string_view stored) {
    if (stored.empty()) {
        return {};
    }
    std::vector<std::uint8_t> bytes = Utility::JsonUtils::ToObject<std::vector<std::uint8_t>>(stored);
    DataCipher::Apply(bytes);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace brumbix
