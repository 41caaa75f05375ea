#pragma once

#include "framework/core/setting/SettingManager.h"
#include "host/PreferencesStore.h"

#include <string>
#include <string_view>

namespace brumbix {

// Where a saved value that cannot be read goes: it is logged at Error with its key, copied unchanged to
// "Quarantine.<key>" and left where it was, so that nothing of it is lost while the rest loads.
class SaveQuarantine final {
public:
    // The store sets its unreadable rows aside under the same prefix.
    static constexpr std::string_view Prefix = host::PreferencesStore::QuarantinePrefix;

    SaveQuarantine() = delete;

    static std::string KeyOf(std::string_view key) { return std::string(Prefix) + std::string(key); }
    static void SetAside(SettingManager& setting, std::string_view key, std::string_view reason);
};

} // namespace brumbix
