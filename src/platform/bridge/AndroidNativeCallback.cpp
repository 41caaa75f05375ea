/*
 * Receives replies from the native side and hands them to the game's handlers by way of the event
 * system. A CallbackWith method fires an event with this object as sender, and the matching On
 * method later checks that event and runs the stored handler. The constructor makes the
 * subscriptions this path needs, so the event module must exist by then; otherwise replies are
 * dropped with a console error.
 */
#include "platform/bridge/AndroidNativeCallback.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/Console.h"
#include "platform/bridge/FlatJson.h"
#include "platform/bridge/LogMask.h"
#include "platform/bridge/PlatformEvent.h"
#include "platform/facade/PlatformManager.h"

#include <exception>

namespace brumbix {
namespace {

// Existence is tested first, so the slot is asked about only when there is a registry.
bool EventsReady() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Event);
}

// Reply handlers are game code: a failure there is logged, never let out into the event drain.
template <class F>
void Guarded(std::string_view what, F&& call) {
    try {
        call();
    } catch (const std::exception& ex) {
        GameEntry::Logger().Error("{0} reply handler failed: {1}", what, ex.what());
    }
}

} // namespace

AndroidNativeCallback& AndroidNativeCallback::GetInstance() {
    return PlatformManager::GetInstance().NativeCallback();
}

AndroidNativeCallback::AndroidNativeCallback() {
    // Without an event module the object stays unsubscribed, and nothing here subscribes it later.
    if (!EventsReady()) {
        return;
    }
    EventManager& events = GameEntry::Event();
    events.Subscribe(PlatformEvent::NativeVoidReply,
                     EventHandler::Of<&AndroidNativeCallback::OnVoidReply>(this));
    events.Subscribe(PlatformEvent::NativeIntReply,
                     EventHandler::Of<&AndroidNativeCallback::OnIntReply>(this));
    events.Subscribe(PlatformEvent::NativeBoolReply,
                     EventHandler::Of<&AndroidNativeCallback::OnBoolReply>(this));
    events.Subscribe(PlatformEvent::NativeStringReply,
                     EventHandler::Of<&AndroidNativeCallback::OnStringReply>(this));
    m_Subscribed = true;
}

AndroidNativeCallback::~AndroidNativeCallback() {
    // The event module may already be gone at shutdown, so it is tested again. While it exists,
    // the four handlers bound to this object must be removed before the object dies.
    if (m_Subscribed && EventsReady()) {
        GameEntry::Event().UnsubscribeOwner(this);
    }
}

void AndroidNativeCallback::SetStringCallback(int msgId, PlatformCallbackWithString callback) {
    // A second request of the same kind overwrites the first handler; other kinds keep theirs.
    _androidStringCallback[msgId] = std::move(callback);
    m_LatestStringKind = msgId;
}

// Writes to the console and not the game logger, which keeps the message independent of the
// registry that may be missing.
bool AndroidNativeCallback::CanQueue() const {
    if (m_Subscribed && EventsReady()) {
        return true;
    }
    host::ConsolePrint(host::ConsoleLevel::Error, "[AndroidNativeCallback] no event system: reply dropped");
    return false;
}

void AndroidNativeCallback::CallbackWithVoid() {
    if (CanQueue()) {
        GameEntry::Event().Fire(this, PlatformEvent::NativeVoidReply);
    }
}

void AndroidNativeCallback::CallbackWithInt(int result) {
    if (CanQueue()) {
        GameEntry::Event().Fire(this, PlatformEvent::NativeIntReply, result);
    }
}

void AndroidNativeCallback::CallbackWithBool(bool result) {
    if (CanQueue()) {
        GameEntry::Event().Fire(this, PlatformEvent::NativeBoolReply, result);
    }
}

void AndroidNativeCallback::CallbackWithString(std::string result) {
    if (CanQueue()) {
        GameEntry::Event().Fire(this, PlatformEvent::NativeStringReply, std::move(result));
    }
}

void AndroidNativeCallback::OnVoidReply(ObjectRef sender, const GameEventArgs&) {
    // The sender test ignores events with the same id fired by another object, and the second test
    // skips a reply for which no handler is stored.
    if (sender == ObjectRef(this) && _androidVoidCallback) {
        Guarded("void", [&] { _androidVoidCallback(); });
    }
}

void AndroidNativeCallback::OnIntReply(ObjectRef sender, const GameEventArgs& e) {
    // The cast yields null when the event carries another payload type, and the reply is then
    // ignored.
    const auto* data = dynamic_cast<const EventData<int>*>(&e);
    if (sender == ObjectRef(this) && data != nullptr && _androidIntCallback) {
        Guarded("int", [&] { _androidIntCallback(data->Data); });
    }
}

void AndroidNativeCallback::OnBoolReply(ObjectRef sender, const GameEventArgs& e) {
    const auto* data = dynamic_cast<const EventData<bool>*>(&e);
    if (sender == ObjectRef(this) && data != nullptr && _androidBoolCallback) {
        Guarded("bool", [&] { _androidBoolCallback(data->Data); });
    }
}

void AndroidNativeCallback::OnStringReply(ObjectRef sender, const GameEventArgs& e) {
    const auto* data = dynamic_cast<const EventData<std::string>*>(&e);
    if (sender != ObjectRef(this) || data == nullptr) {
        return;
    }
    // With 3 and then 5 requested, a reply {"msg_id":3} goes to slot 3, while plain text or JSON
    // without the id goes to slot 5, the latest.
    int kind = m_LatestStringKind;
    if (const std::optional<FlatJson> reply = FlatJson::Parse(data->Data)) {
        kind = reply->FindInt("msg_id").value_or(m_LatestStringKind);
    }
    const auto slot = _androidStringCallback.find(kind);
    // A reply naming a kind nobody asked for is dropped; it does not fall back to the latest one.
    if (slot == _androidStringCallback.end() || !slot->second) {
        return;
    }
    // A copy: the handler may make a new request of the same kind, which replaces the slot.
    const PlatformCallbackWithString callback = slot->second;
    // The handler gets the whole reply text, "msg_id" included. Its slot is not cleared, so a
    // further reply of that kind runs it again.
    Guarded("string", [&] { callback(data->Data); });
}

} // namespace brumbix
