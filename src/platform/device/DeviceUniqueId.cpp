/*
 * Reads the install's id from the preferences store, and makes and saves a new one when the stored
 * text does not have the expected form.
 */
#include "platform/device/DeviceUniqueId.h"

#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"
#include "host/PreferencesStore.h"

#include <array>
#include <random>

namespace brumbix {
namespace {

bool IsWellFormed(const std::string& id) {
    // An empty string fails here, so a missing id and a damaged one take the same path in Get.
    // Uppercase hex is rejected too.
    if (id.size() != 32) {
        return false;
    }
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string MakeId() {
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::random_device device;
    std::string id;
    id.reserve(32);
    // Four words of eight hex digits give the 32 characters. The lowest four bits come first, so
    // 0x1234abcd is written as "dcba4321".
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = device();
        for (int i = 0; i < 8; ++i) {
            id.push_back(kHex[bits & 0xFu]);
            bits >>= 4;
        }
    }
    return id;
}

} // namespace

std::string DeviceUniqueId::Get(host::PreferencesStore& store) {
    std::string id = store.GetString(kPreferencesKey);
    if (!IsWellFormed(id)) {
        id = MakeId();
        store.SetString(kPreferencesKey, id);
    }
    return id;
}

std::string DeviceUniqueId::Get() {
    return Get(GameEntry::Host().Preferences());
}

} // namespace brumbix
