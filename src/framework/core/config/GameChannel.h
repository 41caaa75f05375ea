/*
 * Carries one build's settings: two switches, a channel name, a version-check address and a list
 * of download addresses by platform. A caller fills a Values and hands it to GameChannel, which
 * moves the contents into private fields and exposes them through const getters alone.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brumbix {

// The platforms a download address can be given for.
enum class AppPlatform { Android, IPhone, Linux };

// Where a new application version is downloaded on one platform.
class AppDownloadUrl {
public:
    // A default entry reads as Android with an empty Url, so the platform alone does not show that
    // an entry was filled in.
    AppDownloadUrl() = default;
    AppDownloadUrl(AppPlatform platform, std::string url) : m_platform(platform), m_Url(std::move(url)) {}

    AppPlatform Platform() const { return m_platform; }
    const std::string& Url() const { return m_Url; }

private:
    AppPlatform m_platform = AppPlatform::Android;
    std::string m_Url;
};

// The build's sales-channel record: stored with the build and only read.
class GameChannel {
public:
    // Fields a caller leaves out keep these defaults: both switches off, texts and list empty.
    struct Values {
        bool DebugModeIsEnabled = false;
        bool DontShowDialogOnError = false;
        std::string ChannelName;
        std::string CheckVersionUrl;
        std::vector<AppDownloadUrl> AppDownloadUrls;
    };

    GameChannel() = default;
    explicit GameChannel(Values values)
        : m_DebugModeIsEnabled(values.DebugModeIsEnabled),
          m_DontShowDialogOnError(values.DontShowDialogOnError), m_ChannelName(std::move(values.ChannelName)),
          m_CheckVersionUrl(std::move(values.CheckVersionUrl)),
          m_AppDownloadUrl(std::move(values.AppDownloadUrls)) {}

    bool DebugModeIsEnabled() const { return m_DebugModeIsEnabled; }
    bool DontShowDialogOnError() const { return m_DontShowDialogOnError; }
    const std::string& ChannelName() const { return m_ChannelName; }
    const std::string& CheckVersionUrl() const { return m_CheckVersionUrl; }
    // Entries stay in the order given; nothing here rejects an empty list or two entries for one
    // platform.
    const std::vector<AppDownloadUrl>& AppDownloadUrls() const { return m_AppDownloadUrl; }

private:
    bool m_DebugModeIsEnabled = false;
    bool m_DontShowDialogOnError = false;
    std::string m_ChannelName;
    std::string m_CheckVersionUrl;
    std::vector<AppDownloadUrl> m_AppDownloadUrl;
};

} // namespace brumbix
