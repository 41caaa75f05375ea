/*
 * Filters login replies before they reach the reader. Checked passes on failures and well-formed
 * successes unchanged, and replaces the rest with a local failure reply.
 */
#include "platform/sdk/LoginReplyCheck.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/LocalReply.h"
#include "platform/bridge/LogMask.h"

namespace brumbix {

bool LoginReplyCheck::IsValidAccount(std::string_view account) {
    if (account.empty() || account.size() > 64) {
        return false;
    }
    // Works on bytes, so the limit of 64 is in bytes and a non-ASCII letter is refused.
    for (char c : account) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '.' || c == ':' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string LoginReplyCheck::Checked(const std::string& reply, int channel) {
    const std::optional<FlatJson> parsed = FlatJson::Parse(reply);
    const std::optional<int> code = parsed ? parsed->FindInt("errorCode") : std::nullopt;
    // A reported failure needs no account. A missing or non-numeric code skips both branches and
    // is refused, as is code 0 with the account "a b", because of the space.
    if (code && *code != 0) {
        return reply;
    }
    if (code) {
        const std::string* account = parsed->Find("account");
        if (account != nullptr && IsValidAccount(*account)) {
            return reply;
        }
    }
    GameEntry::Logger().Error("Login reply refused: {0}", LogMask::Reply(reply));
    return LocalReply::Failed(channel);
}

} // namespace brumbix
