#pragma once

#include <string>
#include <string_view>

namespace brumbix {

class FlatJson;

// Log forms of identifiers that must not be written in clear: accounts, order ids, tokens and
// advertising ids keep their first 4 characters and their length ("ab12…(36)"); up to 4 bytes show as they
// are.
class LogMask final {
public:
    LogMask() = delete;

    static std::string Id(std::string_view text);
    // Whether the value of a request or reply key is one of those identifiers.
    static bool IsSecretKey(std::string_view key);
    // The JSON text with the value of every secret key masked.
    static std::string Json(const FlatJson& json);
    // The log line of a reply: its kind and code, e.g. "msg_id:500, errorCode:0"; text that is not
    // JSON is described by its length.
    static std::string Reply(std::string_view reply);
};

} // namespace brumbix
