#pragma once

#include "framework/core/registry/GameModule.h"

#include <any>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brumbix::host {
class HttpClient;
}

namespace brumbix {

class IWebManager;
class IWebSignals;

namespace web {
class Packet;
class WebRequest;
} // namespace web

// Sends HTTP requests described by packets: waiting packets by priority, at most MAX in flight, retries,
// and completions delivered on the main thread by the frame update.
class WebManager final : public GameModule {
public:
    using Callback =
        std::function<void(int errorId, int msgId, const nlohmann::json& message, const std::any& userData)>;

    static constexpr int MAX = 5;
    static constexpr std::size_t kDefaultMaxResponseBytes = 4u * 1024u * 1024u;

    WebManager();
    ~WebManager() override;

    void Initialize(IWebManager* manager);
    // Takes the packet (pooled) over; it returns to the pool once finished.
    void Send(web::Packet* packet);
    void Close();
    void Register(int msgId, Callback callback);
    void Remove(int msgId);
    void SendModuleDataMsg(int moduleType, const std::string& dataType, bool showLoading);
    void OpenLoading(web::Packet* packet);
    void CloseLoading(web::Packet* packet);

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    void SetSignals(IWebSignals* signals) { m_Signals = signals; }
    IWebSignals* Signals() const { return m_Signals; }
    // Longer replies fail as unreadable.
    void SetMaxResponseBytes(std::size_t bytes) { m_MaxResponseBytes = bytes; }

private:
    void AddWork(web::Packet* packet);
    void ExecutePacket();
    void ExecuteFinish();
    host::HttpClient& Client();

    std::list<web::Packet*> m_WorkLinked;
    std::vector<web::WebRequest*> m_WebPackets;
    std::map<int, Callback> m_ProtoMap;
    IWebManager* m_WebManager = nullptr;
    IWebSignals* m_Signals = nullptr;
    std::size_t m_MaxResponseBytes = kDefaultMaxResponseBytes;
    std::unique_ptr<host::HttpClient> m_Client;
};

} // namespace brumbix
