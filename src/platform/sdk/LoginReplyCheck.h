#pragma once

#include <string>
#include <string_view>

namespace brumbix {

// A login reply is a success only with a numeric "errorCode" of 0 and an "account" of 1 to 64
// characters of [A-Za-z0-9_.:-]; anything else reaches the reader as the local failure reply.
class LoginReplyCheck final {
public:
    LoginReplyCheck() = delete;

    static bool IsValidAccount(std::string_view account);
    // The reply itself when it is a well-formed success or failure, else the failure reply of channel.
    static std::string Checked(const std::string& reply, int channel);
};

} // namespace brumbix
