#include "framework/core/setting/SettingManager.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/PendingSave.h"
#include "host/HostServices.h"
#include "host/PreferencesStore.h"

namespace brumbix {

SettingManager& GameEntry::Setting() {
    return static_cast<SettingManager&>(Slot(ModuleSlot::Setting));
}

host::PreferencesStore& SettingManager::Store() {
    return GameEntry::Host().Preferences();
}

SettingManager::~SettingManager() {
    if (m_Hooked && GameEntry::HasHost()) {
        WritePending();
        Store().SetBeforeCommit({});
    }
}

void SettingManager::Defer(PendingSave& writer) {
    if (!m_Hooked) {
        m_Pending.reserve(32);
        Store().SetBeforeCommit([this] { WritePending(); });
        m_Hooked = true;
    }
    for (const PendingSave* held : m_Pending) {
        if (held == &writer) {
            return;
        }
    }
    m_Pending.push_back(&writer);
}

void SettingManager::Withdraw(PendingSave& writer) {
    std::erase(m_Pending, &writer);
}

void SettingManager::WritePending() const {
    while (!m_Pending.empty()) {
        PendingSave* writer = m_Pending.back();
        m_Pending.pop_back();
        writer->WritePending();
    }
}

bool SettingManager::Save() {
    WritePending();
    return Store().Save();
}

void SettingManager::HoldCommits(bool hold) {
    Store().HoldCommits(hold);
}

bool SettingManager::CommitsHeld() const {
    return Store().CommitsHeld();
}

bool SettingManager::HasSetting(std::string_view settingName) const {
    WritePending();
    return Store().HasKey(settingName);
}

void SettingManager::RemoveSetting(std::string_view settingName) {
    WritePending();
    Store().DeleteKey(settingName);
}

void SettingManager::RemoveAllSettings() {
    WritePending();
    Store().DeleteAll();
}

bool SettingManager::GetBool(std::string_view settingName, bool defaultValue) const {
    WritePending();
    return Store().GetInt(settingName, defaultValue ? 1 : 0) != 0;
}

void SettingManager::SetBool(std::string_view settingName, bool value) {
    Store().SetInt(settingName, value ? 1 : 0);
}

int SettingManager::GetInt(std::string_view settingName, int defaultValue) const {
    WritePending();
    return Store().GetInt(settingName, defaultValue);
}

void SettingManager::SetInt(std::string_view settingName, int value) {
    Store().SetInt(settingName, value);
}

float SettingManager::GetFloat(std::string_view settingName, float defaultValue) const {
    WritePending();
    return Store().GetFloat(settingName, defaultValue);
}

void SettingManager::SetFloat(std::string_view settingName, float value) {
    Store().SetFloat(settingName, value);
}

std::string SettingManager::GetString(std::string_view settingName, std::string_view defaultValue) const {
    WritePending();
    return Store().GetString(settingName, defaultValue);
}

void SettingManager::SetString(std::string_view settingName, std::string_view value) {
    Store().SetString(settingName, value);
}

} // namespace brumbix
