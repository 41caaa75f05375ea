#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "platform/bridge/PlatformCallbacks.h"
#include "platform/native/INativeCallback.h"

#include <map>
#include <string_view>

namespace brumbix {

// The one callback object handed to the native side. A reply may come on any thread: it is queued as a
// platform event and given to the waiting callback on the main thread in the next event drain. String
// replies go to the callback of the request of the same kind (their "msg_id"); a reply that names no
// kind goes to the callback of the latest string request, as the native side's single slot would.
class AndroidNativeCallback final : public INativeCallback {
public:
    static constexpr std::string_view JAVANATIVECALLBACKPATH = "com.vorsketgame.base.sdk.NativeCallback";

    // The platform's one instance, made on first use.
    static AndroidNativeCallback& GetInstance();

    AndroidNativeCallback();
    ~AndroidNativeCallback() override;
    AndroidNativeCallback(const AndroidNativeCallback&) = delete;
    AndroidNativeCallback& operator=(const AndroidNativeCallback&) = delete;

    // Main thread. A null callback empties the slot, so that a later reply of that kind is dropped.
    void SetVoidCallback(PlatformCallbackWithVoid callback) { _androidVoidCallback = std::move(callback); }
    void SetIntCallback(PlatformCallbackWithInt callback) { _androidIntCallback = std::move(callback); }
    void SetBoolCallback(PlatformCallbackWithBool callback) { _androidBoolCallback = std::move(callback); }
    void SetStringCallback(int msgId, PlatformCallbackWithString callback);

    // Called by the native side, on any thread.
    void CallbackWithVoid() override;
    void CallbackWithInt(int result) override;
    void CallbackWithBool(bool result) override;
    void CallbackWithString(std::string result) override;

private:
    void OnVoidReply(ObjectRef sender, const GameEventArgs& e);
    void OnIntReply(ObjectRef sender, const GameEventArgs& e);
    void OnBoolReply(ObjectRef sender, const GameEventArgs& e);
    void OnStringReply(ObjectRef sender, const GameEventArgs& e);
    bool CanQueue() const;

    PlatformCallbackWithVoid _androidVoidCallback;
    PlatformCallbackWithInt _androidIntCallback;
    PlatformCallbackWithBool _androidBoolCallback;
    std::map<int, PlatformCallbackWithString> _androidStringCallback;
    int m_LatestStringKind = -1;
    bool m_Subscribed = false;
};

} // namespace brumbix
