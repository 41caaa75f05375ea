/*
 * Gives the text name of an update tip id by using its number as an index into a table that
 * follows the enum's order.
 */
#include "framework/services/localization/TextId.h"

#include <array>
#include <string_view>

namespace brumbix {

std::string TextIdName(TextId id) {
    // The order must match TextId exactly: ClearingCache has value 7 and is the eighth name here.
    // A name missing at the end would still compile and leave an empty entry; one missing in the
    // middle would also shift the names after it.
    static constexpr std::array<std::string_view, kTextIdCount> kNames = {
        "CheckingResVersion",
        "RetrievingFileList",
        "ComparingRes",
        "DownloadingRes",
        "AskIfDownloadRes",
        "ValidatingRes",
        "PreparingRes",
        "ClearingCache",
        "ResUpdateHasFinished",
        "UpdateFailed",
        "DownloadProgress",
        "ConnectionFailed",
        "FileInvalid",
        "DownloadFailed",
        "InstallationFailed",
        "GenerateVersionFileFail",
        "GenerateFileListFail",
        "CleanCacheFail",
        "UnknownError",
        "UserCanceledDownloading",
        "AskingForServerList",
        "AskServerListOkayAndPreparingRes",
        "AskServerListFailed",
        "AskServerListOkayAndPreparingRes2",
        "LoadingFonts",
        "LoadingCommonRes",
        "AboutToEnterGame",
        "Okay",
        "Cancel",
        "AskIfDownloadApk",
        "PleaseInstallAfterDownload",
        "InstallingApk",
        "ApkInstallFailed",
        "ApkDownloadProgress",
        "GetRemoteApkError",
        "Quit",
        "CheckingAppVersion",
        "SorryWeCannotCheckAppVersion",
        "CanUpdate",
        "ForceUpdate",
        "Tip",
        "AskIfQuitGame",
        "ErrorPleaseQuitGame",
        "DiskSpaceInsufficient",
        "Ignore",
        "ServerWeiHu",
    };
    const int i = static_cast<int>(id);
    // A value outside the table gives its number as text, so 46 becomes "46" and -1 becomes "-1".
    return i >= 0 && i < kTextIdCount ? std::string(kNames[static_cast<std::size_t>(i)]) : std::to_string(i);
}

} // namespace brumbix
