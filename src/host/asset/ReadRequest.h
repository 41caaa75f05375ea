#pragma once

#include "host/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace brumbix::host {

// A whole-file read that finishes in the background; the caller polls IsDone once per frame.
class ReadRequest {
public:
    virtual ~ReadRequest() = default;
    virtual bool IsDone() = 0;
    // Once done: whether the read failed, and why.
    virtual bool HasError() const = 0;
    virtual const std::string& Error() const = 0;
    // Once done without error: the file's bytes, handed over once.
    virtual std::vector<std::uint8_t> TakeBytes() = 0;
};

using ReadRequestFactory = std::function<std::unique_ptr<ReadRequest>(const std::string& path)>;

// Reads a file on a thread of its own. Going away waits for the read.
class FileReadRequest final : public ReadRequest {
public:
    explicit FileReadRequest(std::filesystem::path file);
    ~FileReadRequest() override;

    bool IsDone() override;
    // Waits until the read has finished.
    void Wait();
    bool HasError() const override { return !m_Error.empty(); }
    const std::string& Error() const override { return m_Error; }
    std::vector<std::uint8_t> TakeBytes() override { return std::move(m_Bytes); }

    static std::unique_ptr<ReadRequest> Start(const std::string& path);
    // A read that has already finished when it is handed out: for runs on a fixed frame time, which go
    // as fast as they can, so that a read takes the same frames in every run.
    static std::unique_ptr<ReadRequest> StartAndWait(const std::string& path);

private:
    std::future<Result<std::vector<std::uint8_t>>> m_Future;
    bool m_Done = false;
    std::vector<std::uint8_t> m_Bytes;
    std::string m_Error;
};

} // namespace brumbix::host
