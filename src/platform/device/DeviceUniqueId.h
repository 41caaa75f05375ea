#pragma once

#include <string>
#include <string_view>

namespace brumbix {

namespace host {
class PreferencesStore;
}

// The device's unique identifier as the platform reports it: a random id of this install (32 lowercase
// hex characters), made once and kept in the preferences store; never a hardware id. Main thread only.
class DeviceUniqueId final {
public:
    static constexpr std::string_view kPreferencesKey = "Platform.DeviceUniqueId";

    DeviceUniqueId() = delete;

    static std::string Get(host::PreferencesStore& store);
    // The id of the running game's preferences store.
    static std::string Get();
};

} // namespace brumbix
