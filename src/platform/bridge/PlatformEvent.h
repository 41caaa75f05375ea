#pragma once

namespace brumbix {

// Events of the platform bridge. What the native side and the outside SDKs report on their own threads
// is queued under these ids and handled on the main thread in the next event drain.
enum class PlatformEvent : int {
    None = 70000,
    // Data: nothing, an int, a bool or the reply text; the sender is the callback object.
    NativeVoidReply = 70001,
    NativeIntReply = 70002,
    NativeBoolReply = 70003,
    NativeStringReply = 70004,
    // Data: an AdvertReport; the sender is the advert manager.
    AdvertReport = 70005,
};

} // namespace brumbix
