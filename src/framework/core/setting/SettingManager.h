#pragma once

#include "framework/core/registry/GameModule.h"

#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

class PendingSave;

namespace host {
class PreferencesStore;
}

// The settings module: a thin pass-through to the host's preferences store; it holds no state. Booleans
// are stored as the integers 1 and 0. Every write goes to the store at once, except what a writer defers.
class SettingManager final : public GameModule {
public:
    SettingManager() = default;
    ~SettingManager() override;
    SettingManager(const SettingManager&) = delete;
    SettingManager& operator=(const SettingManager&) = delete;

    // Holds a writer's writes back until the store is next read, removed from or committed (the frame's
    // commit at the latest), so that a value changed several times in a frame is written once. A writer
    // that goes away first withdraws.
    void Defer(PendingSave& writer);
    void Withdraw(PendingSave& writer);
    // Every held-back write, now.
    void WritePending() const;
    // Makes every write so far durable now; false when they are not (they are tried again later).
    bool Save();
    // Holds every write back from the store until the release, so that a change over several frames is
    // saved in one commit.
    void HoldCommits(bool hold);
    bool CommitsHeld() const;
    bool HasSetting(std::string_view settingName) const;
    void RemoveSetting(std::string_view settingName);
    void RemoveAllSettings();

    bool GetBool(std::string_view settingName, bool defaultValue = false) const;
    void SetBool(std::string_view settingName, bool value);
    int GetInt(std::string_view settingName, int defaultValue = 0) const;
    void SetInt(std::string_view settingName, int value);
    float GetFloat(std::string_view settingName, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view settingName, float value);
    std::string GetString(std::string_view settingName, std::string_view defaultValue = {}) const;
    void SetString(std::string_view settingName, std::string_view value);

private:
    static host::PreferencesStore& Store();

    // Mutable: a read writes what is held back first, so that a value written is read back at once.
    mutable std::vector<PendingSave*> m_Pending;
    bool m_Hooked = false;
};

} // namespace brumbix
