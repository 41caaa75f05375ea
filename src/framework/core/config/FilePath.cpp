#include "framework/core/config/FilePath.h"

#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"

#include <filesystem>

namespace brumbix {
namespace {

std::string Folder(const std::filesystem::path& path) {
    return path.empty() ? std::string() : path.generic_string() + "/";
}

// The application's data folder is the package the game ships in.
std::string DataFolder() {
    return GameEntry::Exists() ? Folder(GameEntry::Host().Paths().package) : std::string();
}

std::string Under(const std::string& folder, std::string_view name) {
    return folder.empty() ? std::string() : folder + std::string(name);
}

} // namespace

std::string FilePath::LocalDataPath() {
    return DataFolder();
}

std::string FilePath::TempCachePath() {
    return GameEntry::Exists() ? Folder(GameEntry::Host().Paths().temporaryCache) : std::string();
}

std::string FilePath::ReadWirtePath() {
    return GameEntry::Exists() ? Folder(GameEntry::Host().Paths().writable) : std::string();
}

std::string FilePath::StreamingAssetPath() {
    return DataFolder();
}

std::string FilePath::LogsSavePath() {
    return Under(ReadWirtePath(), "Logs/");
}

std::string FilePath::ImageSavePath() {
    return Under(ReadWirtePath(), "Image/");
}

std::string FilePath::VoiceSavePath() {
    return Under(ReadWirtePath(), "Voice/");
}

std::string FilePath::BundleSavePath() {
    return Under(ReadWirtePath(), "Bundle/");
}

std::string FilePath::DataSavePath() {
    return Under(ReadWirtePath(), "Data/");
}

std::string FilePath::LocalVersion() {
    return Under(ReadWirtePath(), "version.bytes");
}

std::string FilePath::BundleStreamPath() {
    return Under(StreamingAssetPath(), "bundle/");
}

std::string FilePath::LuaEditorPath() {
    const std::string data = DataFolder();
    return data.empty() ? std::string() : data.substr(0, data.size() - 1) + "/BundleData/LuaScript";
}

} // namespace brumbix
