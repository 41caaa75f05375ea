/*
 * Checks the arguments of a native request before passing it to AndroidNativeBridge, which does
 * the actual call. Each method asks Refused first; a refused request prints one console error and
 * never reaches the bridge. Methods with a result then answer 0, false or no string, and the
 * callback methods return without storing or running the callback. No state is kept between calls.
 */
#include "platform/bridge/AndroidNative.h"

#include "host/Console.h"
#include "platform/bridge/AndroidNativeBridge.h"

namespace brumbix {
namespace {

// Returns true when the call must not go on. The object is tested first, so a null object with an
// empty request prints just "javaObj is null!". Only emptiness is tested: malformed request text
// passes.
bool Refused(const INativePlatformManager* javaObj, const std::string& parameter) {
    if (javaObj == nullptr) {
        host::ConsolePrint(host::ConsoleLevel::Error, "javaObj is null!");
        return true;
    }
    if (parameter.empty()) {
        host::ConsolePrint(host::ConsoleLevel::Error, "parameter is null!");
        return true;
    }
    return false;
}

} // namespace

void AndroidNative::AndroidNativeVoidMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    if (!Refused(javaObj, parameter)) {
        AndroidNativeBridge::NativeVoidMethod(javaObj, parameter);
    }
}

// A refusal answers 0, which a caller cannot tell from a native result of 0; the console line is
// the one sign of the difference.
int AndroidNative::AndroidNativeIntMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    return Refused(javaObj, parameter) ? 0 : AndroidNativeBridge::NativeIntMethod(javaObj, parameter);
}

std::int64_t AndroidNative::AndroidNativeLongMethod(INativePlatformManager* javaObj,
                                                    const std::string& parameter) {
    return Refused(javaObj, parameter) ? 0 : AndroidNativeBridge::NativeLongMethod(javaObj, parameter);
}

bool AndroidNative::AndroidNativeBoolMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    return Refused(javaObj, parameter) ? false : AndroidNativeBridge::NativeBoolMethod(javaObj, parameter);
}

std::optional<std::string> AndroidNative::AndroidNativeStringMethod(INativePlatformManager* javaObj,
                                                                    const std::string& parameter) {
    // No value marks the refusal, so it stays distinct from an empty string returned by the native
    // side.
    if (Refused(javaObj, parameter)) {
        return std::nullopt;
    }
    return AndroidNativeBridge::NativeStringMethod(javaObj, parameter);
}

// On refusal the callback is dropped unrun, so a caller must not wait for it. The callback stored
// by an earlier request is left in place, since the bridge is not reached.
void AndroidNative::AndroidNativeVoidCallback(INativePlatformManager* javaObj, const std::string& parameter,
                                              PlatformCallbackWithVoid callback) {
    if (!Refused(javaObj, parameter)) {
        AndroidNativeBridge::NativeVoidCallbackMethod(javaObj, parameter, std::move(callback));
    }
}

void AndroidNative::AndroidNativeIntCallback(INativePlatformManager* javaObj, const std::string& parameter,
                                             PlatformCallbackWithInt callback) {
    if (!Refused(javaObj, parameter)) {
        AndroidNativeBridge::NativeIntCallbackMethod(javaObj, parameter, std::move(callback));
    }
}

void AndroidNative::AndroidNativeBoolCallback(INativePlatformManager* javaObj, const std::string& parameter,
                                              PlatformCallbackWithBool callback) {
    if (!Refused(javaObj, parameter)) {
        AndroidNativeBridge::NativeBoolCallbackMethod(javaObj, parameter, std::move(callback));
    }
}

void AndroidNative::AndroidNativeStringCallback(INativePlatformManager* javaObj, const std::string& parameter,
                                                PlatformCallbackWithString callback) {
    // The callback is moved on only after the check has passed; the bridge then picks its slot
    // from the request text.
    if (!Refused(javaObj, parameter)) {
        AndroidNativeBridge::NativeStringCallbackMethod(javaObj, parameter, std::move(callback));
    }
}

} // namespace brumbix
