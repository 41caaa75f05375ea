/*
 * Turns a channel number into its text by a linear search of a fixed table, falling back to the
 * decimal number.
 */
#include "platform/bridge/EPlatformChannel.h"

#include <array>
#include <string_view>
#include <utility>

namespace brumbix {

// The table repeats the numbers of EPlatformChannel by hand, so a new enum value needs a row here
// as well. For example 335 gives "XIAOMIGUANWANG", while 300 has no row and gives "300".
std::string EPlatformChannelName(int channel) {
    static constexpr std::array<std::pair<int, std::string_view>, 24> kNames{{
        {0, "NONE"},     {100, "XIAOMI"},         {101, "M7659"},        {102, "DOSDK"},
        {202, "VIVO"},   {203, "COOLPAD"},        {204, "LENOVO"},       {205, "M4399"},
        {206, "HUAWEI"}, {207, "QIHOO"},          {208, "BAIDU"},        {209, "GIONEE"},
        {210, "MEIZU"},  {211, "OPPO"},           {212, "TENCENT"},      {213, "UC"},
        {214, "YIXIN"},  {215, "GOOGLE"},         {216, "Facebook"},     {217, "WECHAT"},
        {218, "UMENG"},  {335, "XIAOMIGUANWANG"}, {338, "JINRITOUTIAO"}, {339, "APPLESTORE"},
    }};
    for (const auto& [value, name] : kNames) {
        if (value == channel) {
            return std::string(name);
        }
    }
    return std::to_string(channel);
}

} // namespace brumbix
