#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/services/download/DownloadInfo.h"
#include "framework/services/file/EFileType.h"

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brumbix {

class FileImage;
class FileReference;

// One local cache folder of one kind of file: files named by the MD5 of their address, images loaded
// from them with reference counts, and clean-up by total size and age.
class FileCache {
public:
    using LoadCallback = std::function<void(FileImage* image, const std::any& userData)>;
    using DownloadCallback = DownloadInfo::CallbackType;

    static constexpr std::int64_t MByte = 1048576;
    static constexpr std::int64_t Hour = 3600;

    // The context of one image fetched for LoadFile. Pooled.
    class DownloadData final : public IReference {
    public:
        void Init(std::any userData, std::string localPath, LoadCallback callback);
        void Clear() override;

        std::any UserData;
        std::string LocalPath;
        LoadCallback Callback;
    };

    FileCache() = default;
    ~FileCache();
    FileCache(const FileCache&) = delete;
    FileCache& operator=(const FileCache&) = delete;

    void Init(EFileType fileType, std::string fileDir, std::int64_t limitSize, std::int64_t limitTime);
    // Removes the empty folders inside the cache folder.
    void Delete();
    bool Exists(const std::string& filePath) const;
    std::string GetLocalPath(const std::string& fileUrl) const;

    void LoadFile(const std::string& fileUrl, std::any userData, LoadCallback callback);
    void DownloadFinish(bool success, const std::any& record);
    // The image of a cached file, counted once more; it stays until released as often.
    FileImage* LoadImage(const std::string& localPath);
    void DownloadFile(const std::string& fileUrl, std::any userData, DownloadCallback callback);
    void ReleaseFile(const std::string& fileUrl);
    void DeleteFile(const std::string& fileUrl);
    bool DeleteCacheFile(const std::string& file);
    bool ClearCacheFile();

    EFileType FileType() const { return m_FileType; }
    const std::string& FileDir() const { return m_FileDir; }
    std::int64_t CacheTotalSize() const { return m_CacheTotalSize; }
    // The loaded image of a local path and its count; none when not loaded.
    const FileReference* Reference(const std::string& localPath) const;

private:
    bool CollectCacheFile(const std::string& path);
    bool RemoveCacheFiles();

    std::int64_t m_CacheLimitSize = 0;
    std::int64_t m_DeleteCacheTime = 0;
    std::int64_t m_CacheTotalSize = 0;
    std::vector<std::filesystem::path> m_CacheFiles;
    std::map<std::string, FileReference*> m_FileCaches;
    std::string m_FileDir;
    EFileType m_FileType = EFileType::None;
};

} // namespace brumbix
