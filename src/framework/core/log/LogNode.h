#pragma once

#include "framework/core/log/LoggerLevel.h"
#include "framework/core/pool/IReference.h"

#include <cstdint>
#include <string>

namespace brumbix {

// A log entry queued by another thread, printed by the logger on the main thread.
class LogNode final : public IReference {
public:
    LoggerLevel LogType = LoggerLevel::Debug;
    std::string Message;
    std::string StackTrace;
    // Local time of creation, in 100-ns ticks since 0001-01-01.
    std::int64_t LogTime = 0;

    void Clear() override {
        LogType = LoggerLevel::Debug;
        Message.clear();
        StackTrace.clear();
    }
};

} // namespace brumbix
