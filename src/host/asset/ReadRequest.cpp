/*
 * Reads a whole file on another thread and hands the outcome to a caller that polls. IsDone moves
 * the result from the future into the bytes or the error, so the other accessors mean something
 * only after it has returned true.
 */
#include "host/asset/ReadRequest.h"

#include "host/asset/ContentFiles.h"

#include <chrono>

namespace brumbix::host {

FileReadRequest::FileReadRequest(std::filesystem::path file)
    : m_Future(std::async(std::launch::async, [file = std::move(file)]() { return ReadWholeFile(file); })) {}

FileReadRequest::~FileReadRequest() {
    if (m_Future.valid()) {
        m_Future.wait();
    }
}

bool FileReadRequest::IsDone() {
    // get() leaves the future invalid, so m_Done must be tested before it is waited on again.
    if (!m_Done && m_Future.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Result<std::vector<std::uint8_t>> outcome = m_Future.get();
        if (outcome) {
            m_Bytes = std::move(outcome).value();
        } else {
            m_Error = outcome.error();
        }
        m_Done = true;
    }
    return m_Done;
}

std::unique_ptr<ReadRequest> FileReadRequest::Start(const std::string& path) {
    return std::make_unique<FileReadRequest>(path);
}

std::unique_ptr<ReadRequest> FileReadRequest::StartAndWait(const std::string& path) {
    auto request = std::make_unique<FileReadRequest>(path);
    // This only blocks; the caller's first IsDone still collects the result.
    request->Wait();
    return request;
}

void FileReadRequest::Wait() {
    if (!m_Done && m_Future.valid()) {
        m_Future.wait();
    }
}

} // namespace brumbix::host
