#pragma once

#include "host/Result.h"

#include <filesystem>
#include <string>

namespace brumbix {

namespace host {
class GameObject;
class HostServices;
} // namespace host

// The first scene of the run: the start-up object and its children that carry the game-side components.
// It is read from the package before any module can load assets, and its objects are made under the
// world's persistent root, where they live for the whole run.
class BootScene final {
public:
    BootScene() = delete;

    // The packed archive that holds the scene "Boot", relative to the package folder.
    static inline const std::filesystem::path kArchive = "bundle/scene/boot.assetbundle";

    // The start-up object (the scene's first object); fails when the scene cannot be read.
    [[nodiscard]] static host::Result<host::GameObject*> Load(host::HostServices& host);
};

} // namespace brumbix
