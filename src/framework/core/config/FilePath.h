#pragma once

#include <string>
#include <string_view>

namespace brumbix {

// The framework's fixed folder and file names. Folders end with "/"; a folder the host has not given
// (and every folder under it) is the empty text, never a path relative to the working folder.
class FilePath final {
public:
    FilePath() = delete;

    static std::string LocalDataPath();
    static std::string TempCachePath();
    static std::string ReadWirtePath();
    static std::string StreamingAssetPath();
    static std::string LogsSavePath();
    static std::string ImageSavePath();
    static std::string VoiceSavePath();
    static std::string BundleSavePath();
    static std::string DataSavePath();
    static std::string LocalVersion();
    static std::string BundleStreamPath();
    static std::string LuaEditorPath();

    static constexpr std::string_view AssetListConfig = "Config/assethash.json";
    static constexpr std::string_view LocalizationConfig = "Config/localization.json";
    static constexpr std::string_view AssetRootPath = "Assets/BundleData/";
    static constexpr std::string_view BundleSuffix = "{0}.assetbundle";
    static constexpr std::string_view LocalizationPath = "Localization/{0}/{1}";
    static constexpr std::string_view LocalizationEditorPath = "Assets/Res/Localization/{0}/{1}";
    static constexpr std::string_view LuaFileList = "Config/LuaFileList.txt";
};

} // namespace brumbix
