/*
 * Groups four integer codes with one flag, all zero or false by default.
 */
#pragma once

#include <cstdint>

namespace brumbix {

struct VersionInfo {
    std::int32_t ResourceCode = 0;
    std::int32_t ScriptCode = 0;
    std::int32_t APKCode = 0;
    bool NoticeCode = false;
    std::int32_t ServiceCode = 0;
};

} // namespace brumbix
