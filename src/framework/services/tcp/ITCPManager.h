#pragma once

namespace brumbix {

// The owner of the TCP module, told when the connection is up or has failed.
class ITCPManager {
public:
    virtual ~ITCPManager() = default;
    virtual void OnConnected() = 0;
    virtual void OnFailed(int errorCode) = 0;
};

} // namespace brumbix
