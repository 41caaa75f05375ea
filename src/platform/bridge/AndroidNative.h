#pragma once

#include "platform/bridge/PlatformCallbacks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brumbix {

class INativePlatformManager;

// The checking front of the native bridge: a null platform manager ("javaObj is null!") or an empty
// request ("parameter is null!") is refused on the console with the kind's refused answer.
class AndroidNative final {
public:
    AndroidNative() = delete;

    static void AndroidNativeVoidMethod(INativePlatformManager* javaObj, const std::string& parameter);
    static int AndroidNativeIntMethod(INativePlatformManager* javaObj, const std::string& parameter);
    static std::int64_t AndroidNativeLongMethod(INativePlatformManager* javaObj,
                                                const std::string& parameter);
    static bool AndroidNativeBoolMethod(INativePlatformManager* javaObj, const std::string& parameter);
    static std::optional<std::string> AndroidNativeStringMethod(INativePlatformManager* javaObj,
                                                                const std::string& parameter);
    static void AndroidNativeVoidCallback(INativePlatformManager* javaObj, const std::string& parameter,
                                          PlatformCallbackWithVoid callback);
    static void AndroidNativeIntCallback(INativePlatformManager* javaObj, const std::string& parameter,
                                         PlatformCallbackWithInt callback);
    static void AndroidNativeBoolCallback(INativePlatformManager* javaObj, const std::string& parameter,
                                          PlatformCallbackWithBool callback);
    static void AndroidNativeStringCallback(INativePlatformManager* javaObj, const std::string& parameter,
                                            PlatformCallbackWithString callback);
};

} // namespace brumbix
