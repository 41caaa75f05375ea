#include "framework/services/download/DownloadManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/download/DownloadTask.h"
#include "host/net/HttpClient.h"

#include <utility>

namespace brumbix {

DownloadManager& GameEntry::Download() {
    return static_cast<DownloadManager&>(Slot(ModuleSlot::Download));
}

DownloadManager::DownloadManager() {
    m_TaskLinked.reserve(MAX);
}

DownloadManager::~DownloadManager() {
    Shutdown();
}

host::HttpClient& DownloadManager::Client() {
    if (!m_Client) {
        m_Client = std::make_unique<host::HttpClient>();
    }
    return *m_Client;
}

void DownloadManager::AddDownload(const std::string& webUrl, const std::string& localPath, std::any userData,
                                  Callback callback) {
    AddDownload(webUrl, localPath, 0, std::move(userData), std::move(callback));
}

void DownloadManager::AddDownload(const std::string& webUrl, const std::string& localPath, int priority,
                                  std::any userData, Callback callback) {
    if (auto it = m_WorkMap.find(webUrl); it != m_WorkMap.end()) {
        it->second->AddCallback(std::move(callback));
        return;
    }
    auto* info = ReferencePool::Acquire<DownloadInfo>();
    info->Init(webUrl, localPath, priority, std::move(userData), std::move(callback));
    AddTask(info);
}

void DownloadManager::AddTask(DownloadInfo* info) {
    m_WorkMap[info->WebUrl] = info;
    auto it = m_DownloadLinked.end();
    while (it != m_DownloadLinked.begin()) {
        auto before = std::prev(it);
        if ((*before)->Priority >= info->Priority) {
            break;
        }
        it = before;
    }
    m_DownloadLinked.insert(it, info);
}

void DownloadManager::Forget(DownloadInfo* info) {
    if (auto it = m_WorkMap.find(info->WebUrl); it != m_WorkMap.end() && it->second == info) {
        m_WorkMap.erase(it);
    }
}

void DownloadManager::RemoveTask(DownloadInfo* info) {
    Forget(info);
    ReferencePool::Release(info);
}

void DownloadManager::Close() {
    for (DownloadInfo* info : m_DownloadLinked) {
        RemoveTask(info);
    }
    m_DownloadLinked.clear();
    // A running address is forgotten too, so that a later request for it is not merged into a download
    // whose callbacks will never run.
    for (DownloadTask* task : m_TaskLinked) {
        task->Close();
        Forget(task->DownloadData);
    }
}

void DownloadManager::Update(float, float) {
    ExecuteFinish();
    ExecutePacket();
}

void DownloadManager::Shutdown() {
    for (DownloadInfo* info : m_DownloadLinked) {
        ReferencePool::Release(info);
    }
    m_DownloadLinked.clear();
    for (DownloadTask* task : m_TaskLinked) {
        DownloadInfo* info = task->DownloadData;
        ReferencePool::Release(task);
        ReferencePool::Release(info);
    }
    m_TaskLinked.clear();
    m_WorkMap.clear();
}

void DownloadManager::ExecutePacket() {
    if (m_DownloadLinked.empty() || static_cast<int>(m_TaskLinked.size()) >= MAX) {
        return;
    }
    DownloadInfo* info = m_DownloadLinked.front();
    m_DownloadLinked.pop_front();
    auto* task = ReferencePool::Acquire<DownloadTask>();
    m_TaskLinked.push_back(task);
    task->Download(info);
    task->BeginRequest(Client(), m_MaxFileBytes);
}

void DownloadManager::ExecuteFinish() {
    for (std::size_t i = 0; i < m_TaskLinked.size();) {
        DownloadTask* task = m_TaskLinked[i];
        if (!task->Finished()) {
            ++i;
            continue;
        }
        DownloadInfo* info = task->DownloadData;
        m_TaskLinked.erase(m_TaskLinked.begin() + static_cast<std::ptrdiff_t>(i));
        if (task->IsClose.load(std::memory_order_relaxed)) {
            RemoveTask(info);
        } else if (task->IsError) {
            info->AddFailed();
            if (info->Current < info->MaxConnect) {
                AddTask(info);
            } else {
                GameEntry::Logger().Error("{0}\n{1}", task->Message, task->StackTrace);
                info->Reset();
                // Forgotten before the callbacks run, so that one of them may ask for the address afresh.
                Forget(info);
                info->Finish(false);
                RemoveTask(info);
            }
        } else {
            Forget(info);
            info->Finish(true);
            RemoveTask(info);
        }
        ReferencePool::Release(task);
    }
}

} // namespace brumbix
