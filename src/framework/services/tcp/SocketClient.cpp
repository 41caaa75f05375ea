/*
 * Drives one connection through lookup, connect and traffic. Connect only records the target and
 * sets DNSQuery; Update starts each step, and the socket's completions answer by storing a new
 * status or an error code that the next Update acts on. Received bytes pass through m_Reader into
 * m_RecvPacket, where TryGetRecvPacket takes them. Outgoing packets wait in m_SendPackets until
 * BeginSend frames a batch into m_SendStream, with IsSendPacket marking that a send is under way.
 * Init comes before Connect, since it sets the callbacks.
 */
#include "framework/services/tcp/SocketClient.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/services/tcp/PacketFactoryManager.h"
#include "framework/services/tcp/TcpConfig.h"

#include <algorithm>

namespace brumbix::tcp {

SocketClient::SocketClient()
    : m_RecvBuffer(TcpConfig::RECV_BUFFER_SIZE), m_Reader(TcpConfig::g_PacketFactoryManager()) {
    m_SendBuffer.resize(TcpConfig::PACKET_MAX_LENGTH);
}

SocketClient::~SocketClient() {
    m_Socket.Close();
}

void SocketClient::Init(SuccessCallbackType success, FailedCallbackType failed) {
    SuccessCallback = std::move(success);
    FailedCallback = std::move(failed);
    m_MaxConnect = 3;
    m_Reader.Clear();
    m_SendStream.Init(TcpConfig::PACKET_MAX_LENGTH);
}

void SocketClient::Connect(const std::string& hostIP, int port) {
    m_HostIP = hostIP;
    m_HostPort = port;
    // Stored directly, because SetNetStatus would refuse to leave Close.
    m_Status.store(NetStatus::DNSQuery, std::memory_order_release);
    m_ErrorCode.store(ErrorCode::None, std::memory_order_release);
}

// Close is final here: a completion that arrives after Close() cannot revive the client. If
// another thread changes the status between the load and the exchange, the failed exchange reloads
// it and the loop tests for Close again.
void SocketClient::SetNetStatus(NetStatus status) {
    NetStatus current = m_Status.load(std::memory_order_acquire);
    while (current != NetStatus::Close &&
           !m_Status.compare_exchange_weak(current, status, std::memory_order_acq_rel)) {
    }
}

// Leaves the status alone and calls no callback; Update picks the code up on its own thread. A
// later error replaces an earlier one.
void SocketClient::SetError(ErrorCode code, const std::string& reason) {
    GameEntry::Logger().ThreadError(reason, {});
    m_ErrorCode.store(code, std::memory_order_release);
}

void SocketClient::CloseSocket() {
    m_Socket.Close();
}

void SocketClient::Close() {
    m_Status.store(NetStatus::Close, std::memory_order_release);
    CloseSocket();
}

void SocketClient::Clear() {
    CloseSocket();
    m_HostIP.clear();
    m_HostPort = 0;
    m_RemoteEP = host::TcpEndpoint{};
    m_CurConnect = 0;
    m_Status.store(NetStatus::None, std::memory_order_release);
    m_Reader.Clear();
    m_SendStream.Clear();
    m_Sending = 0;
    m_RecvCache.clear();
    {
        std::lock_guard lock(m_RecvLock);
        m_RecvPacket.clear();
    }
    std::lock_guard lock(m_SendLock);
    m_SendPackets.clear();
    IsSendPacket = false;
}

// Returns one packet a call and passes its ownership on; null means the queue is empty, so a
// consumer can loop until then.
std::unique_ptr<Packet> SocketClient::TryGetRecvPacket() {
    std::lock_guard lock(m_RecvLock);
    if (m_RecvPacket.empty()) {
        return nullptr;
    }
    std::unique_ptr<Packet> packet = std::move(m_RecvPacket.front());
    m_RecvPacket.pop_front();
    return packet;
}

void SocketClient::SendPacket(std::unique_ptr<Packet> packet) {
    if (!packet) {
        return;
    }
    {
        std::lock_guard lock(m_SendLock);
        m_SendPackets.push_back(std::move(packet));
        // A send is under way, and OnSend will find this packet in the queue when it completes.
        // Otherwise the caller claims the flag and starts the send itself.
        if (IsSendPacket) {
            return;
        }
        IsSendPacket = true;
    }
    // Called after the lock is released, since BeginSend takes m_SendLock itself and the mutex is
    // not recursive.
    BeginSend();
}

void SocketClient::Update() {
    switch (GetNetStatus()) {
    case NetStatus::DNSQuery:
        // Set before the lookup starts: a quick OnLookup could otherwise store Connect and have it
        // overwritten by Wait. It also keeps the next Update from starting a second lookup.
        SetNetStatus(NetStatus::Wait);
        GameEntry::Logger().Debug("查询与主机名相关联的IP {0}!", m_HostIP);
        if (const host::Result<void> begun =
                m_Socket.BeginLookup(m_HostIP, m_HostPort,
                                     [this](const std::vector<host::TcpEndpoint>& found,
                                            const std::string& e) { OnLookup(found, e); });
            !begun) {
            SetError(ErrorCode::BeginGetHostAddressError, begun.error());
        }
        break;
    case NetStatus::Connect: {
        SetNetStatus(NetStatus::Wait);
        GameEntry::Logger().Debug("连接游戏服务器!");
        // The socket is opened for the address family the lookup found; if that fails, the connect
        // is skipped and its error reported below.
        host::Result<void> begun = m_Socket.Open(m_RemoteEP.Family());
        if (begun) {
            begun = m_Socket.BeginConnect(m_RemoteEP, [this](const std::string& e) { OnConnect(e); });
        }
        if (!begun) {
            SetError(ErrorCode::BeginConnectError, begun.error());
        }
        break;
    }
    case NetStatus::Connected:
        m_CurConnect = 0;
        SetNetStatus(NetStatus::Network);
        if (SuccessCallback) {
            SuccessCallback();
        }
        // Receiving starts after the success callback, so the callback runs before any packet of
        // this connection is queued.
        BeginRecevice();
        break;
    case NetStatus::Network: {
        bool start = false;
        {
            std::lock_guard lock(m_SendLock);
            // Restarts sending when a failed send has released the flag while packets were still
            // queued.
            if (!IsSendPacket && !m_SendPackets.empty()) {
                IsSendPacket = true;
                start = true;
            }
        }
        if (start) {
            BeginSend();
        }
        break;
    }
    default:
        break;
    }
    const ErrorCode code = GetErrorCode();
    // Codes from Error (2) upwards close the socket and are reported; ParseMsgError (1) leaves the
    // connection open.
    if (code > ErrorCode::ParseMsgError) {
        CloseSocket();
        if (FailedCallback) {
            FailedCallback(static_cast<int>(code));
        }
    }
}

void SocketClient::OnLookup(const std::vector<host::TcpEndpoint>& found, const std::string& error) {
    if (!error.empty() || found.empty()) {
        SetError(ErrorCode::EndGetHostAddressesError, error);
        return;
    }
    const host::TcpEndpoint& first = found.front();
    GameEntry::Logger().ThreadInfo(first.IsV6() ? "Connect InterNetworkV6" : "Connect InterNetworkV4", {});
    m_CurConnect = 0;
    m_RemoteEP = first;
    // Comes after m_RemoteEP is written: the exchange publishes the address to the thread that
    // reads Connect in Update.
    SetNetStatus(NetStatus::Connect);
}

void SocketClient::OnConnect(const std::string& error) {
    m_CurConnect = 0;
    if (!error.empty()) {
        SetError(ErrorCode::EndConnectError, error);
        return;
    }
    // Only the status changes on the worker; the success callback runs later, from Update.
    SetNetStatus(NetStatus::Connected);
}

void SocketClient::BeginRecevice() {
    if (const host::Result<void> begun = m_Socket.BeginReceive(
            m_RecvBuffer, [this](long count, const std::string& e) { OnReceive(count, e); });
        !begun) {
        SetError(ErrorCode::BeginReceiveError, begun.error());
    }
}

void SocketClient::OnReceive(long count, const std::string& error) {
    if (count > 0) {
        m_RecvProblems.clear();
        // Parses into m_RecvCache without holding m_RecvLock, so a consumer waits only while the
        // finished packets are moved over. Packets cut before a framing failure are still
        // delivered.
        const bool ok = m_Reader.Receive(std::span(m_RecvBuffer).first(static_cast<std::size_t>(count)),
                                         m_RecvCache, m_RecvProblems);
        for (const auto& problem : m_RecvProblems) {
            GameEntry::Logger().ThreadError(problem, {});
        }
        {
            std::lock_guard lock(m_RecvLock);
            for (auto& packet : m_RecvCache) {
                m_RecvPacket.push_back(std::move(packet));
            }
        }
        m_RecvCache.clear();
        if (!ok) {
            // A peer that frames a length out of range is not followed any further.
            m_ErrorCode.store(ErrorCode::EndReceiveError, std::memory_order_release);
            m_Socket.Shutdown();
            return;
        }
        // Started only now because the next receive fills the same m_RecvBuffer that has just been
        // parsed.
        BeginRecevice();
        return;
    }
    if (m_Socket.Connected()) {
        BeginRecevice();
        return;
    }
    if (count == 0) {
        SetError(ErrorCode::RecvMsgLengthZero, "接收到的消息包长度为0");
    } else {
        SetError(ErrorCode::EndReceiveError, error);
    }
}

void SocketClient::BeginSend() {
    // Bytes left by a failed send are offered again before newer packets are framed. Only the
    // holder of IsSendPacket gets here, which keeps m_SendStream to one sender at a time.
    if (m_SendStream.ValidLength() == 0) {
        std::lock_guard lock(m_SendLock);
        // The limit is tested before each packet, so the last one may carry the batch past
        // PACKET_MAX_LENGTH; that is why m_SendBuffer may have to grow below.
        while (m_SendStream.ValidLength() < TcpConfig::PACKET_MAX_LENGTH && !m_SendPackets.empty()) {
            std::unique_ptr<Packet> packet = std::move(m_SendPackets.front());
            m_SendPackets.pop_front();
            m_SendStream.WritePacket(*packet);
        }
    }
    m_Sending = m_SendStream.ValidLength();
    if (m_SendBuffer.size() < static_cast<std::size_t>(m_Sending)) {
        m_SendBuffer.resize(static_cast<std::size_t>(m_Sending));
    }
    m_SendStream.Read(m_SendBuffer, m_Sending);
    if (const host::Result<void> begun = m_Socket.BeginSend(
            std::span<const std::uint8_t>(m_SendBuffer.data(), static_cast<std::size_t>(m_Sending)),
            [this](const std::string& e) { OnSend(e); });
        !begun) {
        if (!m_Socket.Connected()) {
            // IsSendPacket stays true on this path, so later packets only queue up until Clear
            // resets it.
            SetError(ErrorCode::BeginSendError, begun.error());
        } else {
            std::lock_guard lock(m_SendLock);
            IsSendPacket = false;
        }
    }
}

void SocketClient::OnSend(const std::string& error) {
    if (!error.empty()) {
        if (m_Socket.Connected()) {
            std::lock_guard lock(m_SendLock);
            IsSendPacket = false;
        } else {
            SetError(ErrorCode::EndSendError, error);
        }
        return;
    }
    // The batch is dropped only once it has been sent.
    m_SendStream.Delete(m_Sending);
    m_Sending = 0;
    {
        std::lock_guard lock(m_SendLock);
        // Testing the queue and releasing the flag under one lock leaves no gap in which
        // SendPacket could queue a packet that nobody sends.
        if (m_SendPackets.empty()) {
            IsSendPacket = false;
            return;
        }
    }
    BeginSend();
}

} // namespace brumbix::tcp
