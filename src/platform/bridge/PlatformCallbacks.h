#pragma once

#include <functional>
#include <string>

namespace brumbix {

// Callbacks the caller of a native request supplies; the string form takes the JSON reply.
using PlatformCallbackWithVoid = std::function<void()>;
using PlatformCallbackWithInt = std::function<void(int result)>;
using PlatformCallbackWithBool = std::function<void(bool result)>;
using PlatformCallbackWithString = std::function<void(const std::string& result)>;

} // namespace brumbix
