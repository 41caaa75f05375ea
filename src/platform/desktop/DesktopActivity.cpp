/*
 * Answers the game's device queries from the host services and its stored-value queries from the
 * native configuration, and keeps a list of local notifications. Scheduling here only records and
 * logs an entry with its due time. The list is read and changed under one lock.
 */
#include "platform/desktop/DesktopActivity.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"
#include "platform/desktop/NativeConfig.h"

#include <algorithm>

namespace brumbix {

bool DesktopActivity::isNetworkAvailable() {
    return m_Host.System().IsNetworkReachable();
}

std::string DesktopActivity::GetLanguageString() {
    return m_Host.System().SystemLanguage();
}

bool DesktopActivity::GetDefaultDataBool(const std::string& key, bool defaultValue) {
    return m_Config.Bool(key).value_or(defaultValue);
}

std::string DesktopActivity::GetDefaultDataString(const std::string& key, const std::string& defaultValue) {
    return m_Config.String(key).value_or(defaultValue);
}

// The default also stands in for text that is not wholly an int: a stored "12abc" yields
// defaultValue, not 12.
int DesktopActivity::GetDefaultDataInt(const std::string& key, int defaultValue) {
    return m_Config.Int(key).value_or(defaultValue);
}

void DesktopActivity::SetNotifaction(int type, int delayMs, const std::string& title,
                                     const std::string& subtext, const std::string& content, bool repeat) {
    // A negative delay counts as zero: at clock 1000000 a delay of 5000 is due at 1005000, and one
    // of -200 at 1000000.
    const std::int64_t due = m_Host.WallClock().UnixMilliseconds() + std::max(delayMs, 0);
    {
        std::lock_guard lock(m_NotificationLock);
        // Erasing before the push, under the same lock, keeps at most one entry for a type.
        std::erase_if(m_Notifications, [type](const Notification& n) { return n.type == type; });
        m_Notifications.push_back({type, due, title, subtext, content, repeat});
    }
    GameEntry::Logger().Info("Notification {0} due in {1} ms (at {2} ms since 1970){3}: {4}", type, delayMs,
                             due, repeat ? ", repeating" : "", title);
}

void DesktopActivity::ClearAllNotifaction() {
    {
        std::lock_guard lock(m_NotificationLock);
        m_Notifications.clear();
    }
    GameEntry::Logger().Info("Notifications cleared");
}

// Returns a copy made under the lock, so later changes to the list do not reach the caller.
std::vector<DesktopActivity::Notification> DesktopActivity::Notifications() const {
    std::lock_guard lock(m_NotificationLock);
    return m_Notifications;
}

} // namespace brumbix
