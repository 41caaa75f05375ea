#include "framework/core/setting/StoredForm.h"

#include "framework/core/cipher/DataCipher.h"
#include "framework/core/file/Base64.h"
#include "framework/core/json/JsonUtils.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace brumbix {

std::string StoredForm::Write(std::string_view text) {
    std::string scratch;
    std::string out;
    WriteTo(text, scratch, out);
    return out;
}

void StoredForm::WriteTo(std::string_view text, std::string& scratch, std::string& out) {
    // A record grows a little as the game goes on (longer numbers): kept buffers get room for that at
    // once, so that later saves reuse them.
    if (scratch.capacity() < text.size()) {
        scratch.reserve(text.size() * 2);
    }
    scratch.assign(text);
    const std::span<std::uint8_t> view(reinterpret_cast<std::uint8_t*>(scratch.data()), scratch.size());
    DataCipher::Apply(view);
    out.clear();
    if (const std::size_t size = (scratch.size() + 2) / 3 * 4 + 2; out.capacity() < size) {
        out.reserve(size * 2);
    }
    out += '"';
    Base64::EncodeTo(view, out);
    out += '"';
}

std::string StoredForm::Read(std::string_view stored) {
    std::string text;
    if (stored.empty()) {
        return text;
    }
    Utility::JsonUtils::ToBytes(stored, text);
    DataCipher::Apply(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    return text;
}

} // namespace brumbix
