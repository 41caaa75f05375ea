/*
 * Keeps downloaded files in one folder and shares the images loaded from them. An address is
 * hashed to a local path, and that path is the key for the file on disk and for the loaded image
 * alike. LoadFile answers from disk when it can; otherwise an image cache downloads the file and
 * DownloadFinish loads it and calls back. Each successful load adds a count that ReleaseFile takes
 * off again. ClearCacheFile works apart from this: it measures the folder, then deletes old files
 * once the size limit is reached.
 */
#include "framework/services/file/FileCache.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/download/DownloadManager.h"
#include "framework/services/file/FileImage.h"
#include "framework/services/file/FileReference.h"
#include "host/HostServices.h"
#include "host/asset/ContentFiles.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <openssl/evp.h>
#include <system_error>
#include <utility>

namespace brumbix {
namespace fs = std::filesystem;

namespace {

// Writes each digest byte as two lowercase digits, high half first: 0x3F becomes "3f". The 16
// bytes of an MD5 give 32 characters, which are valid in a file name whatever the address
// contains.
std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

// Deletes the folder when it holds nothing but folders that can be deleted the same way.
bool RemoveEmptyDirectory(const fs::path& folder) {
    std::error_code ec;
    bool empty = true;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            // The recursive call stands before "&& empty" so that it runs even after something
            // undeletable was found; swapped, later subfolders would be skipped.
            empty = RemoveEmptyDirectory(it->path()) && empty;
        } else {
            // Files and symbolic links both count as content; links are not followed.
            empty = false;
        }
    }
    if (ec || !empty) {
        return false;
    }
    return fs::remove(folder, ec) && !ec;
}

// Gives 0 when the time cannot be read, which sorts the file as the oldest.
std::int64_t WriteTimeUnixMs(const fs::path& file) {
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    if (ec) {
        return 0;
    }
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it is compared with Unix time.
    const auto sys = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::milliseconds>(sys.time_since_epoch()).count();
}

} // namespace

void FileCache::DownloadData::Init(std::any userData, std::string localPath, LoadCallback callback) {
    UserData = std::move(userData);
    LocalPath = std::move(localPath);
    Callback = std::move(callback);
}

void FileCache::DownloadData::Clear() {
    UserData.reset();
    LocalPath.clear();
    Callback = nullptr;
}

FileCache::~FileCache() {
    // Entries still loaded are given back whatever their count, so image pointers handed out
    // earlier must not be used after this.
    for (auto& [path, reference] : m_FileCaches) {
        ReferencePool::Release(reference);
    }
}

void FileCache::Init(EFileType fileType, std::string fileDir, std::int64_t limitSize,
                     std::int64_t limitTime) {
    m_FileType = fileType;
    m_FileDir = std::move(fileDir);
    m_CacheLimitSize = limitSize;
    m_DeleteCacheTime = limitTime;
    m_CacheTotalSize = 0;
    m_CacheFiles.clear();
    m_FileCaches.clear();
    std::error_code ec;
    if (!m_FileDir.empty() && !fs::is_directory(m_FileDir, ec)) {
        fs::create_directories(m_FileDir, ec);
    }
}

void FileCache::Delete() {
    std::error_code ec;
    if (!fs::is_directory(m_FileDir, ec)) {
        return;
    }
    // Only subfolders are tried; files at this level and the cache folder itself stay.
    for (fs::directory_iterator it(m_FileDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            RemoveEmptyDirectory(it->path());
        }
    }
}

bool FileCache::Exists(const std::string& filePath) const {
    std::error_code ec;
    return fs::is_regular_file(filePath, ec);
}

// The folder and the hash are joined without a separator, so the folder passed to Init must end in
// a slash.
std::string FileCache::GetLocalPath(const std::string& fileUrl) const {
    return m_FileDir + Md5Hex(fileUrl);
}

void FileCache::LoadFile(const std::string& fileUrl, std::any userData, LoadCallback callback) {
    const std::string localPath = GetLocalPath(fileUrl);
    if (Exists(localPath)) {
        // A hit calls back before LoadFile returns, and the image is counted even if there is no
        // callback.
        FileImage* image = LoadImage(localPath);
        if (callback) {
            callback(image, userData);
        }
        return;
    }
    // Only an image cache downloads on a miss; for the other kinds the call ends here and the
    // callback is not run.
    if (m_FileType != EFileType::Image) {
        return;
    }
    // The record carries the caller's data and path until the download ends. The completion below
    // also holds this cache's pointer, so the cache has to outlive the download.
    auto* record = ReferencePool::Acquire<DownloadData>();
    record->Init(std::move(userData), localPath, std::move(callback));
    // Each caller's completion carries its own record, even when the download module merges this fetch
    // into one already under way for the address.
    GameEntry::Download().AddDownload(
        fileUrl, localPath, 0, record,
        [this, record](bool success, const std::any&) { DownloadFinish(success, std::any(record)); });
}

void FileCache::DownloadFinish(bool success, const std::any& record) {
    DownloadData* const* data = std::any_cast<DownloadData*>(&record);
    if (data == nullptr || *data == nullptr) {
        return;
    }
    DownloadData* download = *data;
    // Stays null after a failed download, which is how the callback learns of it.
    FileImage* image = nullptr;
    if (m_FileType == EFileType::Image && success) {
        image = LoadImage(download->LocalPath);
    }
    if (download->Callback) {
        download->Callback(image, download->UserData);
    }
    // Released after the callback, since Clear empties the user data and the callback itself.
    ReferencePool::Release(download);
}

FileImage* FileCache::LoadImage(const std::string& localPath) {
    FileReference* reference = nullptr;
    // An image already loaded is shared and the file is not read again, even if it has changed on
    // disk.
    if (auto it = m_FileCaches.find(localPath); it != m_FileCaches.end()) {
        reference = it->second;
    } else {
        // A file that cannot be read makes an empty image, as before.
        std::vector<std::uint8_t> bytes;
        if (host::Result<std::vector<std::uint8_t>> read = host::ReadWholeFile(localPath)) {
            bytes = std::move(read.value());
        }
        reference = ReferencePool::Acquire<FileReference>();
        reference->Init(localPath, std::make_unique<FileImage>(std::move(bytes)));
        m_FileCaches.emplace(localPath, reference);
    }
    // Runs for new and known images alike: two loads of one path need two releases.
    reference->AddRef();
    return reference->Texture.get();
}

// Only makes sure the file is on disk: no image is loaded and no count is added, so no ReleaseFile
// is due.
void FileCache::DownloadFile(const std::string& fileUrl, std::any userData, DownloadCallback callback) {
    const std::string localPath = GetLocalPath(fileUrl);
    if (Exists(localPath)) {
        if (callback) {
            callback(true, userData);
        }
        return;
    }
    if (m_FileType == EFileType::Image) {
        GameEntry::Download().AddDownload(fileUrl, localPath, 0, std::move(userData), std::move(callback));
    }
}

void FileCache::ReleaseFile(const std::string& fileUrl) {
    auto it = m_FileCaches.find(GetLocalPath(fileUrl));
    if (it == m_FileCaches.end()) {
        return;
    }
    FileReference* reference = it->second;
    reference->SubRef();
    // The last release drops the loaded image; the file on disk stays, so the next LoadFile finds
    // it there.
    if (reference->RefCount <= 0) {
        m_FileCaches.erase(it);
        ReferencePool::Release(reference);
    }
}

void FileCache::DeleteFile(const std::string& fileUrl) {
    DeleteCacheFile(GetLocalPath(fileUrl));
}

bool FileCache::DeleteCacheFile(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return false;
    }
    // The size has to be read before the file is removed, to keep the total in step.
    const auto size = fs::file_size(file, ec);
    if (!ec) {
        m_CacheTotalSize -= static_cast<std::int64_t>(size);
    }
    fs::remove(file, ec);
    return true;
}

bool FileCache::ClearCacheFile() {
    // A limit of zero or less means the cache is not limited by size, so nothing is measured or
    // deleted.
    if (m_CacheLimitSize <= 0) {
        return true;
    }
    // Collecting comes first in the condition because it computes the total compared next. A total
    // equal to the limit already starts the clean-up.
    if (!CollectCacheFile(m_FileDir) || m_CacheTotalSize < m_CacheLimitSize) {
        return false;
    }
    RemoveCacheFiles();
    return true;
}

const FileReference* FileCache::Reference(const std::string& localPath) const {
    auto it = m_FileCaches.find(localPath);
    return it == m_FileCaches.end() ? nullptr : it->second;
}

bool FileCache::CollectCacheFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) {
        return false;
    }
    // Counts from zero each time, so repeated calls do not add up.
    m_CacheTotalSize = 0;
    m_CacheFiles.clear();
    for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            m_CacheFiles.push_back(it->path());
            m_CacheTotalSize += static_cast<std::int64_t>(it->file_size(ec));
        }
    }
    return true;
}

bool FileCache::RemoveCacheFiles() {
    // Oldest first, and every file past the age limit goes: the walk stops at the first one that is not.
    std::vector<std::pair<std::int64_t, fs::path>> files;
    files.reserve(m_CacheFiles.size());
    for (const auto& file : m_CacheFiles) {
        files.emplace_back(WriteTimeUnixMs(file), file);
    }
    // The early stop below relies on this order.
    std::stable_sort(files.begin(), files.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::int64_t now = GameEntry::Host().WallClock().UnixMilliseconds();
    for (const auto& [written, file] : files) {
        // Whole seconds, rounded down. With a limit of 432000, an age of 432000999 ms gives 432000
        // and the file stays; one millisecond more and it goes.
        const std::int64_t ageSeconds = (now - written) / 1000;
        if (ageSeconds <= m_DeleteCacheTime) {
            break;
        }
        // Age alone decides here: the walk does not stop when the total falls below the size
        // limit, and recent files stay even if it is still above.
        DeleteCacheFile(file.string());
    }
    return true;
}

} // namespace brumbix
