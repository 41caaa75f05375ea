#pragma once

#include <string>
#include <string_view>

namespace brumbix {

// The one form in which every saved record, id list and backup is stored: the text's UTF-8 bytes,
// enciphered with the data cipher over their whole length, written as a JSON string of Base64 (quotes
// included, so the empty text is stored as two double quotes).
class StoredForm final {
public:
    StoredForm() = delete;

    static std::string Write(std::string_view text);
    // The same into `out`, with `scratch` for the enciphered bytes; both keep their room, so a save that
    // reuses them allocates nothing.
    static void WriteTo(std::string_view text, std::string& scratch, std::string& out);
    // The text back. The empty stored text means nothing is stored and gives the empty text; a stored text
    // that is not a JSON string of Base64 fails (std::invalid_argument or nlohmann::json::exception).
    static std::string Read(std::string_view stored);
};

} // namespace brumbix
