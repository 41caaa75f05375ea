/*
 * Writes JSON values and byte arrays as compact text and reads them back, with bytes carried as
 * one quoted Base64 string. Malformed input is reported by exception.
 */
#include "framework/core/json/JsonUtils.h"

#include "framework/core/file/Base64.h"

namespace brumbix::Utility {
namespace {

bool IsJsonWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string JsonUtils::ToJson(const JsonData& jsonObject) {
    // Text that is not valid UTF-8 is written with replacement characters rather than refused.
    return jsonObject.dump(-1, ' ', false, JsonData::error_handler_t::replace);
}

std::string JsonUtils::ToJson(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Four characters for each group of three bytes begun, plus two quotes: 10 bytes reserve 4 * 4
    // + 2 = 18.
    out.reserve((bytes.size() + 2) / 3 * 4 + 2);
    out += '"';
    Base64::EncodeTo(bytes, out);
    out += '"';
    return out;
}

JsonData JsonUtils::ToJsonObject(std::string_view jsonStr) {
    // Malformed text throws the parser's own exception; valid JSON of another type, such as an
    // array, throws std::invalid_argument.
    JsonData object = JsonData::parse(jsonStr);
    if (!object.is_object()) {
        throw std::invalid_argument(std::string("The JSON text is not an object (") + object.type_name() +
                                    ").");
    }
    return object;
}

void JsonUtils::ToBytes(std::string_view jsonStr, std::string& out) {
    while (!jsonStr.empty() && IsJsonWhite(jsonStr.front())) {
        jsonStr.remove_prefix(1);
    }
    while (!jsonStr.empty() && IsJsonWhite(jsonStr.back())) {
        jsonStr.remove_suffix(1);
    }
    if (jsonStr.size() < 2 || jsonStr.front() != '"' || jsonStr.back() != '"') {
        throw std::invalid_argument("The JSON text is not a string of Base64.");
    }
    std::string_view inner = jsonStr.substr(1, jsonStr.size() - 2);
    // Declared outside the branch because inner may view it until the decoding ends.
    std::string unescaped;
    // Only text with escapes needs the full parse. JSON may write "/", a Base64 character, as
    // "\/", which the decoder must see unescaped.
    if (inner.find('\\') != std::string_view::npos) {
        unescaped = JsonData::parse(jsonStr).get<std::string>();
        inner = unescaped;
    }
    if (!Base64::DecodeTo(inner, out)) {
        throw std::invalid_argument("The JSON string is not Base64 text.");
    }
}

std::vector<std::uint8_t> JsonUtils::BytesFromJson(std::string_view jsonStr) {
    std::string bytes;
    ToBytes(jsonStr, bytes);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace brumbix::Utility
