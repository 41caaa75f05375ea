#include "framework/services/download/DownloadInfo.h"

#include <utility>

namespace brumbix {

void DownloadInfo::Init(std::string webUrl, std::string savePath, int priority, std::any userData,
                        CallbackType callback) {
    WebUrl = std::move(webUrl);
    SavePath = std::move(savePath);
    Priority = priority;
    UserData = std::move(userData);
    AddCallback(std::move(callback));
    MaxConnect = 3;
}

void DownloadInfo::AddCallback(CallbackType callback) {
    if (callback) {
        CallbackList.push_back(std::move(callback));
    }
}

void DownloadInfo::Finish(bool success) {
    // A callback may queue a new download of the same address; this list is already detached by then.
    std::vector<CallbackType> callbacks;
    callbacks.swap(CallbackList);
    for (const auto& callback : callbacks) {
        callback(success, UserData);
    }
}

void DownloadInfo::Clear() {
    WebUrl.clear();
    SavePath.clear();
    UserData.reset();
    MaxConnect = 3;
    Current = 0;
    CallbackList.clear();
}

} // namespace brumbix
