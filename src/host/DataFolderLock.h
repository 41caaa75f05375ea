#pragma once

#include "host/Result.h"

#include <filesystem>
#include <memory>
#include <string>

namespace brumbix::host {

// One game per data folder: an exclusive lock on a file in the folder, held for as long as this object
// lives (the system lets it go when the process ends, however it ends). Two games on one folder would
// each write their own state over the other's.
class DataFolderLock {
public:
    // The lock on `folder`, or the reason there is none when another process holds it or the lock file
    // cannot be made. Nothing but the lock file is written.
    [[nodiscard]] static Result<std::unique_ptr<DataFolderLock>> Take(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    static constexpr const char* FileName = "brumbix.lock";

private:
    explicit DataFolderLock(int fd) : m_Fd(fd) {}

    int m_Fd = -1;
};

} // namespace brumbix::host
