#include "host/PreferencesStore.h"

namespace brumbix::host {

PreferencesStore::PreferencesStore() = default;
PreferencesStore::~PreferencesStore() = default;

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path&) {
    return std::make_unique<PreferencesStore>();
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        return defaultValue;
    }
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        return defaultValue;
    }
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        return std::string(defaultValue);
    }
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    m_Values.insert_or_assign(std::string(key), value);
}
void PreferencesStore::SetFloat(std::string_view key, float value) {
    m_Values.insert_or_assign(std::string(key), value);
}
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    m_Values.insert_or_assign(std::string(key), std::string(value));
}
bool PreferencesStore::HasKey(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}
void PreferencesStore::DeleteKey(std::string_view key) {
    if (auto it = m_Values.find(key); it != m_Values.end()) {
        m_Values.erase(it);
    }
}
void PreferencesStore::DeleteAll() {
    m_Values.clear();
}
void PreferencesStore::Save() {}
void PreferencesStore::Commit() {}

} // namespace brumbix::host
