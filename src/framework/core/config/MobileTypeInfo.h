#pragma once

namespace brumbix {

// What the framework reads of the device profile chosen at launch; the profile row itself belongs to
// the game's device-profile table, which hands these values over.
struct MobileTypeInfo {
    int Id = 0;
    bool Bloom = false;
};

} // namespace brumbix
