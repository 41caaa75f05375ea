#pragma once

#include "framework/core/registry/GameModule.h"
#include "framework/services/download/DownloadInfo.h"

#include <any>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace brumbix::host {
class HttpClient;
}

namespace brumbix {

class DownloadTask;

// Fetches files over HTTP into local files: waiting downloads by priority, at most MAX at once, up to
// three attempts, callers of one address merged, completions delivered on the main thread.
class DownloadManager final : public GameModule {
public:
    using Callback = DownloadInfo::CallbackType;

    static constexpr int MAX = 2;
    static constexpr std::size_t kDefaultMaxFileBytes = 64u * 1024u * 1024u;

    DownloadManager();
    ~DownloadManager() override;

    void AddDownload(const std::string& webUrl, const std::string& localPath, std::any userData,
                     Callback callback);
    void AddDownload(const std::string& webUrl, const std::string& localPath, int priority, std::any userData,
                     Callback callback);
    void Close();

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    // Longer files fail to download.
    void SetMaxFileBytes(std::size_t bytes) { m_MaxFileBytes = bytes; }

private:
    void AddTask(DownloadInfo* info);
    void RemoveTask(DownloadInfo* info);
    // Drops the address's record if it is this download's.
    void Forget(DownloadInfo* info);
    void ExecutePacket();
    void ExecuteFinish();
    host::HttpClient& Client();

    std::vector<DownloadTask*> m_TaskLinked;
    std::list<DownloadInfo*> m_DownloadLinked;
    std::unordered_map<std::string, DownloadInfo*> m_WorkMap;
    std::size_t m_MaxFileBytes = kDefaultMaxFileBytes;
    std::unique_ptr<host::HttpClient> m_Client;
};

} // namespace brumbix
