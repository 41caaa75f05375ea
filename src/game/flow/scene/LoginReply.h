#pragma once

#include <string>
#include <string_view>

namespace brumbix {

// What a login reply says: success with an account id, or failure. A reply that is not a JSON object,
// has no numeric "errorCode", a code other than 0, or an account id that is empty, longer than 64
// characters or outside [A-Za-z0-9_.:-] is a failure.
struct LoginReply {
    bool Success = false;
    int ErrorCode = -1;
    std::string Account;

    static LoginReply Parse(std::string_view reply);
    // The account for a log line: its first four characters and its length.
    static std::string Mask(std::string_view account);
};

} // namespace brumbix
