#pragma once

namespace brumbix {

// The value of "errorCode" in a reply; 0 is success.
enum class SDKErrorCode : int {
    ErrorCode_Success = 0,
    ErrorCode_AppUninstalled = 1,
    ErrorCode_Failed = 2,
    ErrorCode_Cancel = 3,
    ErrorCode_NotSuppoet = 4,
    ErrorCode_ErrorParam = 5,
    ErrorCode_ErrorNoPlatform = 6,
};

} // namespace brumbix
