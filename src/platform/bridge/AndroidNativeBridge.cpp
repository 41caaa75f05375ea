/*
 * Forwards requests to the native platform manager after a null check of its own. Plain calls
 * return the native answer directly. Callback calls store the handler in the shared
 * AndroidNativeCallback and hand that object to the native side, which replies through it. String
 * handlers are stored by the request's "msg_id", while the void, int and bool kinds have one
 * handler each.
 */
#include "platform/bridge/AndroidNativeBridge.h"

#include "host/Console.h"
#include "platform/bridge/AndroidNativeCallback.h"
#include "platform/bridge/FlatJson.h"
#include "platform/native/INativePlatformManager.h"

namespace brumbix {
namespace {

// Takes the method name so that the console line tells which call was refused. It does not look at
// the request text, so an empty request coming straight to this class is passed on.
bool Refused(const INativePlatformManager* javaObj, std::string_view method) {
    if (javaObj != nullptr) {
        return false;
    }
    host::ConsolePrint(host::ConsoleLevel::Error,
                       "[AndroidNativeBridge] " + std::string(method) + " javaObj is null!");
    return true;
}

// Reads the kind out of the request: {"msg_id":7} gives 7. Text that does not parse, or has no
// integer under "msg_id", gives -1, so all such requests share the slot -1.
int KindOf(const std::string& parameter) {
    const std::optional<FlatJson> request = FlatJson::Parse(parameter);
    return request ? request->FindInt("msg_id").value_or(-1) : -1;
}

} // namespace

void AndroidNativeBridge::NativeVoidMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    if (!Refused(javaObj, "NativeVoidMethod")) {
        javaObj->VoidMethod(parameter);
    }
}

int AndroidNativeBridge::NativeIntMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    // The null test comes first in the conditional, so javaObj is dereferenced only when it is
    // set.
    return Refused(javaObj, "NativeIntMethod") ? 0 : javaObj->IntMethod(parameter);
}

std::int64_t AndroidNativeBridge::NativeLongMethod(INativePlatformManager* javaObj,
                                                   const std::string& parameter) {
    return Refused(javaObj, "NativeLongMethod") ? 0 : javaObj->LongMethod(parameter);
}

bool AndroidNativeBridge::NativeBoolMethod(INativePlatformManager* javaObj, const std::string& parameter) {
    return Refused(javaObj, "NativeBoolMethod") ? false : javaObj->BoolMethod(parameter);
}

std::optional<std::string> AndroidNativeBridge::NativeStringMethod(INativePlatformManager* javaObj,
                                                                   const std::string& parameter) {
    if (Refused(javaObj, "NativeStringMethod")) {
        return std::nullopt;
    }
    return javaObj->StringMethod(parameter);
}

void AndroidNativeBridge::NativeVoidCallbackMethod(INativePlatformManager* javaObj,
                                                   const std::string& parameter,
                                                   PlatformCallbackWithVoid callback) {
    if (Refused(javaObj, "NativeVoidCallbackMethod")) {
        return;
    }
    // The callback object is fetched only after the null check, so a refused request neither
    // touches it nor replaces a stored handler.
    AndroidNativeCallback& target = AndroidNativeCallback::GetInstance();
    // Stored before the native call, so a reply made while that call is still running finds the
    // new handler in place.
    target.SetVoidCallback(std::move(callback));
    javaObj->VoidCallbackMethod(parameter, target);
}

void AndroidNativeBridge::NativeIntCallbackMethod(INativePlatformManager* javaObj,
                                                  const std::string& parameter,
                                                  PlatformCallbackWithInt callback) {
    if (Refused(javaObj, "NativeIntCallbackMethod")) {
        return;
    }
    AndroidNativeCallback& target = AndroidNativeCallback::GetInstance();
    // There is one int handler at a time: if a second int request is made before the first is
    // answered, both replies go to the second handler.
    target.SetIntCallback(std::move(callback));
    javaObj->IntCallbackMethod(parameter, target);
}

void AndroidNativeBridge::NativeBoolCallbackMethod(INativePlatformManager* javaObj,
                                                   const std::string& parameter,
                                                   PlatformCallbackWithBool callback) {
    if (Refused(javaObj, "NativeBoolCallbackMethod")) {
        return;
    }
    AndroidNativeCallback& target = AndroidNativeCallback::GetInstance();
    target.SetBoolCallback(std::move(callback));
    javaObj->BoolCallbackMethod(parameter, target);
}

void AndroidNativeBridge::NativeStringCallbackMethod(INativePlatformManager* javaObj,
                                                     const std::string& parameter,
                                                     PlatformCallbackWithString callback) {
    if (Refused(javaObj, "NativeStringCallbackMethod")) {
        return;
    }
    AndroidNativeCallback& target = AndroidNativeCallback::GetInstance();
    // The kind keeps string requests apart: those with ids 3 and 5 can wait side by side, while a
    // second request with id 3 replaces the first one's handler. This call also makes the kind the
    // fallback for replies that carry no id.
    target.SetStringCallback(KindOf(parameter), std::move(callback));
    javaObj->StringCallbackMethod(parameter, target);
}

} // namespace brumbix
