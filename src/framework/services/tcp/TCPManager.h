#pragma once

#include "framework/core/registry/GameModule.h"

#include <memory>
#include <string>

namespace brumbix {

class ITCPManager;

namespace tcp {
class SocketClient;
}

// The registry's TCP module: one client of a long-lived connection, made on the first Connect.
class TCPManager final : public GameModule {
public:
    TCPManager();
    ~TCPManager() override;

    void Initialize(ITCPManager* instance);
    void Connect(const std::string& hostIP, int port);
    void Close();
    void Clear();
    void Update(float elapseSeconds, float realElapseSeconds) override;

    void OnConnected();
    void OnFailed(int errorCode);

    // The client; none before the first Connect.
    tcp::SocketClient* Client() { return m_Client.get(); }

private:
    void LoadKeyTexts();

    std::unique_ptr<tcp::SocketClient> m_Client;
    ITCPManager* m_Manager = nullptr;
};

} // namespace brumbix
