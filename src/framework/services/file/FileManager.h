#pragma once

#include "framework/core/registry/GameModule.h"
#include "framework/services/file/FileCache.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace brumbix {

// One local cache folder per kind of file under the writable folder.
class FileManager final : public GameModule {
public:
    FileManager();
    ~FileManager() override;

    // Makes the five caches (Bundle, Log, Voice, DBData, Image) and their folders.
    void Initialize();
    void AddFileCache(EFileType fileType, std::int64_t limitSize, std::int64_t limitTime);
    // The kind's folder with a trailing '/'; empty for None or an unknown kind.
    std::string GetFileRootPath(EFileType fileType) const;

    void LoadFile(EFileType fileType, const std::string& fileUrl, std::any userData,
                  FileCache::LoadCallback callback);
    void DownloadFile(EFileType fileType, const std::string& fileUrl, std::any userData,
                      FileCache::DownloadCallback callback);
    void DeleteFile(EFileType fileType, const std::string& fileUrl);
    void ReleaseFile(EFileType fileType, const std::string& fileUrl);
    void ClearCacheFile();
    void DeleteCacheFile();

    // The cache of a kind; none when it has not been made.
    FileCache* Cache(EFileType fileType);

private:
    FileCache* CacheFor(EFileType fileType);

    std::map<EFileType, std::unique_ptr<FileCache>> m_CacheList;
};

} // namespace brumbix
