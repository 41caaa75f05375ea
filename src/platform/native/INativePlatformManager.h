#pragma once

#include <cstdint>
#include <string>

namespace brumbix {

class INativeCallback;

// The native platform manager: the sales channel, and nine methods that each take one JSON request.
class INativePlatformManager {
public:
    virtual ~INativePlatformManager() = default;

    virtual int getCurrentChannel() = 0;

    virtual void VoidMethod(const std::string& parameter) = 0;
    virtual int IntMethod(const std::string& parameter) = 0;
    virtual std::int64_t LongMethod(const std::string& parameter) = 0;
    virtual bool BoolMethod(const std::string& parameter) = 0;
    virtual std::string StringMethod(const std::string& parameter) = 0;

    // Each request gets one reply through the callback object, on a thread of the native side.
    virtual void VoidCallbackMethod(const std::string& parameter, INativeCallback& callback) = 0;
    virtual void IntCallbackMethod(const std::string& parameter, INativeCallback& callback) = 0;
    virtual void BoolCallbackMethod(const std::string& parameter, INativeCallback& callback) = 0;
    virtual void StringCallbackMethod(const std::string& parameter, INativeCallback& callback) = 0;
};

} // namespace brumbix
