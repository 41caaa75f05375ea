#pragma once

#include <string>

namespace brumbix {

// The callback object the game hands to the native side with a callback request. The native side may
// call it on any thread of its own.
class INativeCallback {
public:
    virtual ~INativeCallback() = default;

    virtual void CallbackWithVoid() = 0;
    virtual void CallbackWithInt(int result) = 0;
    virtual void CallbackWithBool(bool result) = 0;
    virtual void CallbackWithString(std::string result) = 0;
};

} // namespace brumbix
