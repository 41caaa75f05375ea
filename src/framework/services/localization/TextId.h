/*
 * Defines the keys of the update tips and their count; the values double as indices into the name
 * table behind TextIdName.
 */
#pragma once

#include <string>

namespace brumbix {

// Keys of the update tips.
enum class TextId : int {
    // Numbering starts at 0 and runs on without gaps, so an id inserted in the middle renumbers
    // all that follow it.
    CheckingResVersion,
    RetrievingFileList,
    ComparingRes,
    DownloadingRes,
    AskIfDownloadRes,
    ValidatingRes,
    PreparingRes,
    ClearingCache,
    ResUpdateHasFinished,
    UpdateFailed,
    DownloadProgress,
    ConnectionFailed,
    FileInvalid,
    DownloadFailed,
    InstallationFailed,
    GenerateVersionFileFail,
    GenerateFileListFail,
    CleanCacheFail,
    UnknownError,
    UserCanceledDownloading,
    AskingForServerList,
    AskServerListOkayAndPreparingRes,
    AskServerListFailed,
    AskServerListOkayAndPreparingRes2,
    LoadingFonts,
    LoadingCommonRes,
    AboutToEnterGame,
    Okay,
    Cancel,
    AskIfDownloadApk,
    PleaseInstallAfterDownload,
    InstallingApk,
    ApkInstallFailed,
    ApkDownloadProgress,
    GetRemoteApkError,
    Quit,
    CheckingAppVersion,
    SorryWeCannotCheckAppVersion,
    CanUpdate,
    ForceUpdate,
    Tip,
    AskIfQuitGame,
    ErrorPleaseQuitGame,
    DiskSpaceInsufficient,
    Ignore,
    ServerWeiHu,
};

// One more than the last id, ServerWeiHu with value 45; it has to grow with the enum, or
// TextIdName gives new ids as numbers.
inline constexpr int kTextIdCount = 46;

// The id's name ("CheckingResVersion"); its number for a value outside the list.
std::string TextIdName(TextId id);

} // namespace brumbix
