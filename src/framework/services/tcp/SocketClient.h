#pragma once

#include "framework/services/tcp/FrameReader.h"
#include "framework/services/tcp/Packet.h"
#include "framework/services/tcp/RingOutputStream.h"
#include "host/net/AsyncTcpSocket.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace brumbix::tcp {

enum class NetStatus : int {
    None = 0,
    Wait = 1,
    DNSQuery = 2,
    Connect = 3,
    Connected = 4,
    Network = 5,
    Close = 6,
};

enum class ErrorCode : int {
    None = 0,
    ParseMsgError = 1,
    Error = 2,
    HostIPEmpty = 3,
    BeginGetHostAddressError = 4,
    EndGetHostAddressesError = 5,
    BeginConnectError = 6,
    EndConnectError = 7,
    BeginReceiveError = 8,
    EndReceiveError = 9,
    RecvMsgLengthZero = 10,
    BeginSendError = 11,
    EndSendError = 12,
};

// A client of one long-lived TCP connection: name lookup, connect, a send queue drained in batches and a
// receive loop cutting the stream into packets. The state machine steps on the main thread (Update); the
// socket's completions arrive on its worker thread and log through the logger's thread queue.
class SocketClient {
public:
    using SuccessCallbackType = std::function<void()>;
    using FailedCallbackType = std::function<void(int errorCode)>;

    SocketClient();
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    void Init(SuccessCallbackType success, FailedCallbackType failed);
    void Connect(const std::string& hostIP, int port);
    void SendPacket(std::unique_ptr<Packet> packet);
    void Update();
    void Close();
    void Clear();
    void SetNetStatus(NetStatus status);

    NetStatus GetNetStatus() const { return m_Status.load(std::memory_order_acquire); }
    ErrorCode GetErrorCode() const { return m_ErrorCode.load(std::memory_order_acquire); }
    // Takes the oldest received packet, for a consumer.
    std::unique_ptr<Packet> TryGetRecvPacket();

private:
    void SetError(ErrorCode code, const std::string& reason);
    void CloseSocket();
    void BeginRecevice();
    void BeginSend();
    void OnLookup(const std::vector<host::TcpEndpoint>& found, const std::string& error);
    void OnConnect(const std::string& error);
    void OnReceive(long count, const std::string& error);
    void OnSend(const std::string& error);

    std::string m_HostIP;
    int m_HostPort = 0;
    host::TcpEndpoint m_RemoteEP;
    std::atomic<int> m_CurConnect{0};
    int m_MaxConnect = 3;
    std::atomic<NetStatus> m_Status{NetStatus::None};
    std::atomic<ErrorCode> m_ErrorCode{ErrorCode::None};
    std::vector<std::uint8_t> m_SendBuffer;
    std::vector<std::uint8_t> m_RecvBuffer;
    FrameReader m_Reader; // the receive and parse streams
    RingOutputStream m_SendStream;
    int m_Sending = 0; // bytes of the send stream in flight
    std::vector<std::unique_ptr<Packet>> m_RecvCache;
    std::vector<std::string> m_RecvProblems;
    std::mutex m_RecvLock;
    std::deque<std::unique_ptr<Packet>> m_RecvPacket;
    std::mutex m_SendLock; // the send queue and IsSendPacket
    std::deque<std::unique_ptr<Packet>> m_SendPackets;
    bool IsSendPacket = false;
    SuccessCallbackType SuccessCallback;
    FailedCallbackType FailedCallback;
    // Last, so that it goes first: its worker stops before anything it calls into.
    host::AsyncTcpSocket m_Socket;
};

} // namespace brumbix::tcp
