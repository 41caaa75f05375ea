#include "framework/core/setting/SettingManager.h"

#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"
#include "host/PreferencesStore.h"

namespace brumbix {

SettingManager& GameEntry::Setting() {
    return static_cast<SettingManager&>(Slot(ModuleSlot::Setting));
}

host::PreferencesStore& SettingManager::Store() {
    return GameEntry::Host().Preferences();
}

bool SettingManager::Save() {
    return Store().Save();
}

void SettingManager::HoldCommits(bool hold) {
    Store().HoldCommits(hold);
}

bool SettingManager::CommitsHeld() const {
    return Store().CommitsHeld();
}

bool SettingManager::HasSetting(std::string_view settingName) const {
    return Store().HasKey(settingName);
}

void SettingManager::RemoveSetting(std::string_view settingName) {
    Store().DeleteKey(settingName);
}

void SettingManager::RemoveAllSettings() {
    Store().DeleteAll();
}

bool SettingManager::GetBool(std::string_view settingName, bool defaultValue) const {
    return Store().GetInt(settingName, defaultValue ? 1 : 0) != 0;
}

void SettingManager::SetBool(std::string_view settingName, bool value) {
    Store().SetInt(settingName, value ? 1 : 0);
}

int SettingManager::GetInt(std::string_view settingName, int defaultValue) const {
    return Store().GetInt(settingName, defaultValue);
}

void SettingManager::SetInt(std::string_view settingName, int value) {
    Store().SetInt(settingName, value);
}

float SettingManager::GetFloat(std::string_view settingName, float defaultValue) const {
    return Store().GetFloat(settingName, defaultValue);
}

void SettingManager::SetFloat(std::string_view settingName, float value) {
    Store().SetFloat(settingName, value);
}

std::string SettingManager::GetString(std::string_view settingName, std::string_view defaultValue) const {
    return Store().GetString(settingName, defaultValue);
}

void SettingManager::SetString(std::string_view settingName, std::string_view value) {
    Store().SetString(settingName, value);
}

} // namespace brumbix
