#pragma once

#include "framework/core/registry/GameModule.h"

#include <string>
#include <string_view>

namespace brumbix {

namespace host {
class PreferencesStore;
}

// The settings module: a thin pass-through to the host's preferences store; it holds no state. Booleans
// are stored as the integers 1 and 0. Every write goes to the store at once.
class SettingManager final : public GameModule {
public:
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
};

} // namespace brumbix
