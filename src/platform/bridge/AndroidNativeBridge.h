/*
 * Declares the static calls that carry a request string to the native platform manager, in five
 * result kinds and four callback kinds. A null manager is refused in each of them: the result
 * kinds answer 0, false or no string, and the callback kinds drop the callback. The class holds no
 * state; pending callbacks live in the callback object.
 */
#pragma once

#include "platform/bridge/PlatformCallbacks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix {

// A forward declaration is enough, as the manager appears here only as a pointer.
class INativePlatformManager;

// Calls the nine native methods of the native platform manager. The callback kinds first put the
// callback in its slot of the callback object, then pass that object along.
class AndroidNativeBridge final {
public:
    // These nine values are spelled exactly like the manager's methods: NativeIntMethod, for
    // example, calls IntMethod, the value of ANDROID_INTMETHOD. Renaming a method means changing
    // its constant too.
    static constexpr std::string_view ANDROID_VOIDMETHOD = "VoidMethod";
    static constexpr std::string_view ANDROID_INTMETHOD = "IntMethod";
    static constexpr std::string_view ANDROID_LONGMETHOD = "LongMethod";
    static constexpr std::string_view ANDROID_BOOLMETHOD = "BoolMethod";
    static constexpr std::string_view ANDROID_STRINGMETHOD = "StringMethod";
    static constexpr std::string_view ANDROID_VOIDCALLBACKMETHOD = "VoidCallbackMethod";
    static constexpr std::string_view ANDROID_INTCALLBACKMETHOD = "IntCallbackMethod";
    static constexpr std::string_view ANDROID_BOOLCALLBACKMETHOD = "BoolCallbackMethod";
    static constexpr std::string_view ANDROID_STRINGCALLBACKMETHOD = "StringCallbackMethod";

    AndroidNativeBridge() = delete;

    // The pointer is borrowed for the length of the call and is not kept or freed by this class.
    static void NativeVoidMethod(INativePlatformManager* javaObj, const std::string& parameter);
    static int NativeIntMethod(INativePlatformManager* javaObj, const std::string& parameter);
    static std::int64_t NativeLongMethod(INativePlatformManager* javaObj, const std::string& parameter);
    static bool NativeBoolMethod(INativePlatformManager* javaObj, const std::string& parameter);
    static std::optional<std::string> NativeStringMethod(INativePlatformManager* javaObj,
                                                         const std::string& parameter);
    // Callbacks are taken by value and moved into their slot, so what the callback captures must
    // stay valid until the reply has been handled.
    static void NativeVoidCallbackMethod(INativePlatformManager* javaObj, const std::string& parameter,
                                         PlatformCallbackWithVoid callback);
    static void NativeIntCallbackMethod(INativePlatformManager* javaObj, const std::string& parameter,
                                        PlatformCallbackWithInt callback);
    static void NativeBoolCallbackMethod(INativePlatformManager* javaObj, const std::string& parameter,
                                         PlatformCallbackWithBool callback);
    // The slot is that of the request's "msg_id".
    static void NativeStringCallbackMethod(INativePlatformManager* javaObj, const std::string& parameter,
                                           PlatformCallbackWithString callback);
};

} // namespace brumbix
