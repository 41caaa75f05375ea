/*
 * Turns the raw text of a login callback into a LoginReply by passing it through a row of checks.
 * Parse starts from a failed result and returns it unchanged at the first check that does not
 * hold, so Success is set only on the last lines. ReadCode and IsValidAccount do the detailed
 * checks, and Mask shortens an accepted account for logging.
 */
#include "game/flow/scene/LoginReply.h"

#include "framework/core/json/JsonData.h"

#include <charconv>

namespace brumbix {

namespace {

constexpr std::size_t kMaxAccountLength = 64;

// The ranges are spelled out, so the answer does not depend on the locale, and the bytes of a
// multi-byte UTF-8 character match none of them.
bool IsAccountChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == ':' || c == '-';
}

bool IsValidAccount(std::string_view account) {
    // The limit is inclusive: 64 characters pass, 65 do not.
    if (account.empty() || account.size() > kMaxAccountLength) {
        return false;
    }
    for (const char c : account) {
        if (!IsAccountChar(c)) {
            return false;
        }
    }
    return true;
}

// The code as an integer, whether the native side sent it as a number or as decimal text.
bool ReadCode(const JsonData& value, int& code) {
    if (value.is_number_integer()) {
        code = value.get<int>();
        return true;
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, code);
        // The whole text must be digits: "6" ends at the end and passes, "6x" stops at the x and
        // is refused, and so is " 6", because from_chars skips no blanks.
        return ec == std::errc() && ptr == end && !text.empty();
    }
    return false;
}

} // namespace

LoginReply LoginReply::Parse(std::string_view reply) {
    LoginReply result;
    // With exceptions turned off, malformed text gives a discarded value, which the object check
    // below refuses.
    const JsonData json = JsonData::parse(reply, nullptr, false);
    if (!json.is_object()) {
        return result;
    }
    const auto code = json.find("errorCode");
    // ReadCode writes straight into the result, so a reply with code "6" comes back failed but
    // with ErrorCode 6 for the log. A missing key leaves the default -1. A bad account fails with
    // ErrorCode 0, so callers must test Success and not the code.
    if (code == json.end() || !ReadCode(*code, result.ErrorCode) || result.ErrorCode != 0) {
        return result;
    }
    const auto account = json.find("account");
    if (account == json.end() || !account->is_string()) {
        return result;
    }
    const std::string& text = account->get_ref<const std::string&>();
    if (!IsValidAccount(text)) {
        return result;
    }
    result.Account = text;
    result.Success = true;
    return result;
}

// "player_12345" becomes "play…(12)". A shorter text is no error, since substr cuts its count to
// what is there.
std::string LoginReply::Mask(std::string_view account) {
    return std::string(account.substr(0, 4)) + "…(" + std::to_string(account.size()) + ")";
}

} // namespace brumbix
