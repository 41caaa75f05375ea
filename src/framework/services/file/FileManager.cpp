/*
 * Routes file requests to one FileCache per file kind. Initialize creates the caches with their
 * folders and limits, and the calls that name a kind look theirs up through CacheFor, which logs a
 * warning and yields null when there is none. Such a request is then dropped without running its
 * callback. The two clean-up calls go over all caches instead.
 */
#include "framework/services/file/FileManager.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"

#include <utility>

namespace brumbix {

FileManager& GameEntry::File() {
    return static_cast<FileManager&>(Slot(ModuleSlot::File));
}

FileManager::FileManager() = default;
FileManager::~FileManager() = default;

void FileManager::Initialize() {
    // Size limits are in bytes and ages in seconds: five days come to 5 * 24 * 3600 = 432000. The
    // zero size limit exempts bundles from ClearCacheFile.
    AddFileCache(EFileType::Bundle, 0, 0);
    AddFileCache(EFileType::Log, 50 * FileCache::MByte, 24 * FileCache::Hour);
    AddFileCache(EFileType::Voice, 50 * FileCache::MByte, 24 * FileCache::Hour);
    AddFileCache(EFileType::DBData, 10 * FileCache::MByte, 24 * FileCache::Hour);
    AddFileCache(EFileType::Image, 50 * FileCache::MByte, 5 * 24 * FileCache::Hour);
}

void FileManager::AddFileCache(EFileType fileType, std::int64_t limitSize, std::int64_t limitTime) {
    // A kind is set up once; a second call keeps the existing cache and its limits.
    if (m_CacheList.count(fileType) != 0) {
        return;
    }
    auto cache = std::make_unique<FileCache>();
    cache->Init(fileType, GetFileRootPath(fileType), limitSize, limitTime);
    m_CacheList.emplace(fileType, std::move(cache));
}

std::string FileManager::GetFileRootPath(EFileType fileType) const {
    const char* folder = nullptr;
    switch (fileType) {
    case EFileType::Log:
        folder = "Logs/";
        break;
    case EFileType::Image:
        folder = "Image/";
        break;
    case EFileType::Voice:
        folder = "Voice/";
        break;
    case EFileType::DBData:
        folder = "Data/";
        break;
    case EFileType::Bundle:
        folder = "Bundle/";
        break;
    default:
        // A kind without a folder gets an empty path, for which FileCache creates no directory.
        return {};
    }
    std::string root = GameEntry::Host().Paths().writable.string();
    // Adds the slash only where it is missing: "/data" and "/data/" both give "/data/Image/" for
    // images. The folder names end in one too, as FileCache appends the file name directly.
    if (!root.empty() && root.back() != '/') {
        root += '/';
    }
    return root + folder;
}

// The quiet lookup: null for a kind that was not added, with no warning.
FileCache* FileManager::Cache(EFileType fileType) {
    auto it = m_CacheList.find(fileType);
    return it == m_CacheList.end() ? nullptr : it->second.get();
}

FileCache* FileManager::CacheFor(EFileType fileType) {
    // Tested apart from the lookup so that the log tells a wrong kind from one that was not set
    // up.
    if (fileType == EFileType::None) {
        GameEntry::Logger().Warning("FileType:{0} error!", EFileTypeName(fileType));
        return nullptr;
    }
    FileCache* cache = Cache(fileType);
    if (cache == nullptr) {
        GameEntry::Logger().Warning("FileType:{0} not init", EFileTypeName(fileType));
    }
    return cache;
}

void FileManager::LoadFile(EFileType fileType, const std::string& fileUrl, std::any userData,
                           FileCache::LoadCallback callback) {
    if (FileCache* cache = CacheFor(fileType)) {
        cache->LoadFile(fileUrl, std::move(userData), std::move(callback));
    }
}

void FileManager::DownloadFile(EFileType fileType, const std::string& fileUrl, std::any userData,
                               FileCache::DownloadCallback callback) {
    if (FileCache* cache = CacheFor(fileType)) {
        cache->DownloadFile(fileUrl, std::move(userData), std::move(callback));
    }
}

void FileManager::DeleteFile(EFileType fileType, const std::string& fileUrl) {
    if (FileCache* cache = CacheFor(fileType)) {
        cache->DeleteFile(fileUrl);
    }
}

void FileManager::ReleaseFile(EFileType fileType, const std::string& fileUrl) {
    if (FileCache* cache = CacheFor(fileType)) {
        cache->ReleaseFile(fileUrl);
    }
}

// Deletes old files in caches that have reached their size limit.
void FileManager::ClearCacheFile() {
    for (auto& [type, cache] : m_CacheList) {
        cache->ClearCacheFile();
    }
}

// Unlike ClearCacheFile this leaves files alone and removes only empty subfolders.
void FileManager::DeleteCacheFile() {
    for (auto& [type, cache] : m_CacheList) {
        cache->Delete();
    }
}

} // namespace brumbix
