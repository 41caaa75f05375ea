/*
 * Prepares identifiers, requests and replies for the log. Json copies the pairs and passes the
 * values of listed keys through Id, while Reply picks out just the kind and the code, so the
 * reply's other values stay out of the line.
 */
#include "platform/bridge/LogMask.h"

#include "platform/bridge/FlatJson.h"

#include <array>

namespace brumbix {

std::string LogMask::Id(std::string_view text) {
    if (text.size() <= 4) {
        return std::string(text); // the masked form would show it all anyway
    }
    // Cut on a character boundary so that the line stays valid UTF-8.
    std::size_t cut = 0;
    int kept = 0;
    while (cut < text.size() && kept < 4) {
        ++cut;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are taken along with its
        // first byte. Five characters of 3 bytes each are cut at byte 12 and end in "(15)", as the
        // length counts bytes.
        while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) {
            ++cut;
        }
        ++kept;
    }
    return std::string(text.substr(0, cut)) + "\u2026(" + std::to_string(text.size()) + ")";
}

// Compares whole keys with case, so a new identifier key must be listed here exactly as it is
// sent.
bool LogMask::IsSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 8> kKeys{
        "account", "cpOrderId", "orderId", "transactionId", "trans_id", "purchaseToken", "token", "adid"};
    for (std::string_view k : kKeys) {
        if (k == key) {
            return true;
        }
    }
    return false;
}

std::string LogMask::Json(const FlatJson& json) {
    FlatJson masked;
    for (const auto& [key, value] : json.Entries()) {
        // Only the copy is masked; the request itself keeps its values.
        masked.Set(key, IsSecretKey(key) ? Id(value) : value);
    }
    return masked.Write();
}

std::string LogMask::Reply(std::string_view reply) {
    const std::optional<FlatJson> parsed = FlatJson::Parse(reply);
    if (!parsed) {
        return "not JSON, " + std::to_string(reply.size()) + " bytes";
    }
    const std::string* msgId = parsed->Find("msg_id");
    const std::string* code = parsed->Find("errorCode");
    return "msg_id:" + (msgId != nullptr ? *msgId : std::string("none")) +
           ", errorCode:" + (code != nullptr ? *code : std::string("none"));
}

} // namespace brumbix
