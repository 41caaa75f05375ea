/*
 * Puts one SocketClient behind the game's TCP module: the client is created on the first Connect
 * and reused afterwards, its events go on to the ITCPManager given to Initialize, and the other
 * calls do nothing until it exists.
 */
#include "framework/services/tcp/TCPManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/tcp/Crypt.h"
#include "framework/services/tcp/ITCPManager.h"
#include "framework/services/tcp/SocketClient.h"
#include "framework/services/tcp/TcpKeySettings.h"
#include "host/HostServices.h"

namespace brumbix {

TCPManager& GameEntry::TCP() {
    // The cast is unchecked, so the TCP slot must hold a TCPManager.
    return static_cast<TCPManager&>(Slot(ModuleSlot::TCP));
}

TCPManager::TCPManager() = default;
TCPManager::~TCPManager() = default;

void TCPManager::Initialize(ITCPManager* instance) {
    m_Manager = instance;
}

// Failure is only logged, and Connect goes on: texts that cannot be loaded give a debug line,
// texts that Crypt rejects a warning.
void TCPManager::LoadKeyTexts() {
    const auto file = tcp::TcpKeyFile(GameEntry::Host().Paths().package);
    if (const host::Result<tcp::TcpKeyTexts> texts = tcp::LoadTcpKeyTexts(file)) {
        const host::Result<void> set =
            tcp::Crypt::SetKeyTexts(texts.value().protocolKey, texts.value().keySource);
        if (!set) {
            GameEntry::Logger().Warning(set.error());
        }
    } else {
        GameEntry::Logger().Debug(texts.error());
    }
}

void TCPManager::Connect(const std::string& hostIP, int port) {
    if (!m_Client) {
        // The cipher's key texts are read with the client, so that a program without a server reads none.
        LoadKeyTexts();
        m_Client = std::make_unique<tcp::SocketClient>();
        // The callbacks capture this manager, so it must outlive the client.
        m_Client->Init([this] { OnConnected(); }, [this](int errorCode) { OnFailed(errorCode); });
    } else {
        // Drops the old connection and its queued packets but keeps the callbacks, so Init is not
        // repeated.
        m_Client->Clear();
    }
    m_Client->Connect(hostIP, port);
}

void TCPManager::Close() {
    if (m_Client) {
        m_Client->Close();
    }
}

void TCPManager::Clear() {
    if (m_Client) {
        m_Client->Clear();
    }
}

void TCPManager::Update(float, float) {
    if (m_Client) {
        // OnConnected and OnFailed are called from inside this step.
        m_Client->Update();
    }
}

void TCPManager::OnConnected() {
    if (m_Manager != nullptr) {
        m_Manager->OnConnected();
    }
}

void TCPManager::OnFailed(int errorCode) {
    if (m_Manager != nullptr) {
        m_Manager->OnFailed(errorCode);
    }
}

} // namespace brumbix
