#include "host/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brumbix::host {

Result<std::unique_ptr<DataFolderLock>> DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Fail("cannot make the lock file " + file.string() + ": " + std::strerror(errno));
    }
    // flock, not a POSIX record lock: it belongs to this open file, so no other open of the same file in
    // this process can let it go by closing.
    int rc = 0;
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int reason = errno;
        close(fd);
        return Fail(reason == EWOULDBLOCK
                        ? "another game is running on the data folder " + folder.string() +
                              "; only one game can use a data folder at a time"
                        : "cannot lock the data folder " + folder.string() + ": " + std::strerror(reason));
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    close(m_Fd);
}

} // namespace brumbix::host
