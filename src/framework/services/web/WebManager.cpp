/*
 * Moves packets from a priority queue through a small set of running requests and back to the
 * pool. Send raises the overlay and queues the packet; each frame, Update first collects finished
 * requests and then starts at most one waiting packet. A failed packet goes back into the queue
 * until its attempts are used up. The manager owns a packet from Send until CloseLoading or
 * Shutdown releases it, so callers must not keep using the pointer.
 */
#include "framework/services/web/WebManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/web/IWebManager.h"
#include "framework/services/web/IWebSignals.h"
#include "framework/services/web/Packet.h"
#include "framework/services/web/WebRequest.h"
#include "host/net/HttpClient.h"

#include <utility>

namespace brumbix {

WebManager& GameEntry::Web() {
    return static_cast<WebManager&>(Slot(ModuleSlot::Web));
}

WebManager::WebManager() {
    m_WebPackets.reserve(MAX);
}

WebManager::~WebManager() {
    Shutdown();
}

host::HttpClient& WebManager::Client() {
    if (!m_Client) {
        m_Client = std::make_unique<host::HttpClient>();
    }
    return *m_Client;
}

void WebManager::Initialize(IWebManager* manager) {
    m_WebManager = manager;
    Client().SetMaxConnectionsPerHost(100);
}

void WebManager::Send(web::Packet* packet) {
    if (packet == nullptr) {
        return;
    }
    OpenLoading(packet);
    AddWork(packet);
}

void WebManager::Close() {
    // Each waiting packet lowers the overlay it raised, so that none is left showing.
    for (web::Packet* packet : m_WorkLinked) {
        CloseLoading(packet);
    }
    m_WorkLinked.clear();
    for (web::WebRequest* request : m_WebPackets) {
        // Running requests are just flagged here; their packets stay held until ExecuteFinish sees
        // a final status and drops them without calling Finish.
        request->Close();
    }
}

void WebManager::Register(int msgId, Callback callback) {
    m_ProtoMap[msgId] = std::move(callback);
}

void WebManager::Remove(int msgId) {
    m_ProtoMap.erase(msgId);
}

void WebManager::SendModuleDataMsg(int moduleType, const std::string& dataType, bool showLoading) {
    if (m_WebManager != nullptr) {
        m_WebManager->SendModuleDataMsg(moduleType, dataType, showLoading);
    }
}

void WebManager::OpenLoading(web::Packet* packet) {
    if (packet != nullptr && packet->ShowLoading && m_Signals != nullptr) {
        m_Signals->OpenLoading();
    }
}

void WebManager::CloseLoading(web::Packet* packet) {
    if (packet == nullptr) {
        return;
    }
    if (packet->ShowLoading && m_Signals != nullptr) {
        m_Signals->CloseLoading();
    }
    // This also gives the packet back to the pool, so it has to be the last use of the pointer.
    ReferencePool::Release(packet);
}

void WebManager::Update(float, float) {
    // Finishing comes first so that a place freed in this frame can be taken by a waiting packet
    // at once.
    ExecuteFinish();
    ExecutePacket();
}

void WebManager::Shutdown() {
    for (web::Packet* packet : m_WorkLinked) {
        ReferencePool::Release(packet);
    }
    m_WorkLinked.clear();
    for (web::WebRequest* request : m_WebPackets) {
        // The packet is read before the request is released, since clearing a request drops its
        // packet pointer.
        web::Packet* packet = request->Packet;
        ReferencePool::Release(request);
        if (packet != nullptr) {
            ReferencePool::Release(packet);
        }
    }
    // With both lists empty, a second call, such as the destructor's, finds nothing to release.
    m_WebPackets.clear();
}

void WebManager::AddWork(web::Packet* packet) {
    auto it = m_WorkLinked.end();
    while (it != m_WorkLinked.begin()) {
        auto before = std::prev(it);
        // The search runs from the back and stops at an equal priority, so equals keep their order
        // of arrival: with 200, 100, 100 waiting, a new 150 goes in right after the 200.
        if ((*before)->Priority >= packet->Priority) {
            break;
        }
        it = before;
    }
    m_WorkLinked.insert(it, packet);
}

void WebManager::ExecutePacket() {
    if (m_WorkLinked.empty() || static_cast<int>(m_WebPackets.size()) >= MAX) {
        return;
    }
    web::Packet* packet = m_WorkLinked.front();
    m_WorkLinked.pop_front();
    auto* request = ReferencePool::Acquire<web::WebRequest>();
    m_WebPackets.push_back(request);
    // If the request cannot start, it already holds a final status on return, and the next frame's
    // ExecuteFinish handles it like another failure.
    request->Send(packet, Client(), m_MaxResponseBytes);
}

void WebManager::ExecuteFinish() {
    for (std::size_t i = 0; i < m_WebPackets.size();) {
        web::WebRequest* request = m_WebPackets[i];
        const web::EErrorCode status = request->Status();
        if (status <= web::EErrorCode::Wait) {
            ++i;
            continue;
        }
        web::Packet* packet = request->Packet;
        if (request->IsClose.load(std::memory_order_relaxed)) {
            CloseLoading(packet);
        } else if (status == web::EErrorCode::Success || packet->IsHerat) {
            // Finish needs the packet's callback and user data, so it runs before the release in
            // CloseLoading.
            packet->Finish(request->RecvData);
            CloseLoading(packet);
        } else {
            packet->AddFailed();
            // With MaxConnect 3, the first and second failures queue the packet again (1 < 3, 2 <
            // 3) and the third ends it. The overlay stays up between attempts.
            if (packet->Current < packet->MaxConnect) {
                AddWork(packet);
            } else {
                GameEntry::Logger().Error("[HTTP Error]:{0}\n{1}", request->Message, request->StackTrace);
                packet->Finish(request->RecvData);
                CloseLoading(packet);
            }
        }
        ReferencePool::Release(request);
        // The next request moves into place i, so the index is not advanced.
        m_WebPackets.erase(m_WebPackets.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace brumbix
