#pragma once

#include "framework/core/pool/IReference.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace brumbix {

// One address being fetched, with every caller's callback. Pooled.
class DownloadInfo final : public IReference {
public:
    using CallbackType = std::function<void(bool success, const std::any& userData)>;

    void Init(std::string webUrl, std::string savePath, int priority, std::any userData,
              CallbackType callback);
    void AddCallback(CallbackType callback);
    // Calls every callback in order with (success, UserData), then forgets them.
    void Finish(bool success);
    void AddFailed() { ++Current; }
    void Reset() { Current = 0; }
    void Clear() override;

    std::string WebUrl;
    std::string SavePath;
    int MaxConnect = 3;
    int Current = 0;
    int Priority = 0;
    std::any UserData;
    std::vector<CallbackType> CallbackList;
};

} // namespace brumbix
