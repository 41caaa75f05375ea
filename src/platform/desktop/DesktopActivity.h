#pragma once

#include "platform/native/INativeActivity.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace brumbix {

namespace host {
class HostServices;
}

class NativeConfig;

// The host activity on the desktop: device facts from the host (no notch, no vibration motor), stored
// values from the native configuration, and local notifications recorded with their due times.
class DesktopActivity final : public INativeActivity {
public:
    struct Notification {
        int type = 0;
        // Milliseconds since 1970 on the game's wall clock.
        std::int64_t dueMs = 0;
        std::string title;
        std::string subtext;
        std::string content;
        bool repeat = false;
    };

    DesktopActivity(host::HostServices& host, const NativeConfig& config, INativePlatformManager& platformMgr)
        : m_Host(host), m_Config(config), m_PlatformMgr(platformMgr) {}

    bool isNotchScreen() override { return false; }
    bool isNetworkAvailable() override;
    void VibrateOnce(int, int) override {}
    std::string GetLanguageString() override;
    bool GetDefaultDataBool(const std::string& key, bool defaultValue) override;
    std::string GetDefaultDataString(const std::string& key, const std::string& defaultValue) override;
    int GetDefaultDataInt(const std::string& key, int defaultValue) override;
    // A notification replaces the one of the same type.
    void SetNotifaction(int type, int delayMs, const std::string& title, const std::string& subtext,
                        const std::string& content, bool repeat) override;
    void ClearAllNotifaction() override;
    INativePlatformManager* getPlatformManager() override { return &m_PlatformMgr; }

    std::vector<Notification> Notifications() const;

private:
    host::HostServices& m_Host;
    const NativeConfig& m_Config;
    INativePlatformManager& m_PlatformMgr;
    mutable std::mutex m_NotificationLock;
    std::vector<Notification> m_Notifications;
};

} // namespace brumbix
