#include "game/flow/boot/BootScene.h"

#include "framework/core/cipher/DataCipher.h"
#include "host/HostServices.h"
#include "host/asset/Archive.h"
#include "host/asset/ContentFiles.h"
#include "host/asset/JsonAsset.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneTemplate.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"

#include <memory>
#include <vector>

namespace brumbix {

host::GameObject* BootScene::Load(host::HostServices& host, std::string& error) {
    const std::filesystem::path file = host.Paths().package / kArchive;
    std::vector<std::uint8_t> bytes;
    if (!host::ReadWholeFile(file, bytes, error)) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    DataCipher::Apply(bytes, DataCipher::QuickEncryptLength);
    std::unique_ptr<host::Archive> archive = host::Archive::Open(std::move(bytes), error);
    if (!archive) {
        error = file.string() + ": " + error;
        return nullptr;
    }
    const host::AssetResult loaded = archive->LoadAsset("Boot", host::AssetKind::Scene);
    const auto scene = std::dynamic_pointer_cast<host::SceneAsset>(loaded.asset);
    if (!scene) {
        error = file.string() + ": " + (loaded.error.empty() ? "no scene \"Boot\"" : loaded.error);
        return nullptr;
    }
    const host::TemplateLoad built = host::SceneTemplate(scene->Name(), scene->Json());
    if (!built.value) {
        error = built.error;
        return nullptr;
    }
    const host::GameObject& root = built.value->Root();
    if (root.ChildCount() == 0) {
        error = file.string() + ": the boot scene has no start-up object";
        return nullptr;
    }
    host::World& world = host.SceneWorld();
    host::GameObject* startup = nullptr;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        host::GameObject* made = world.Instantiate(*root.GetChild(i), &world.PersistentRoot());
        if (startup == nullptr) {
            startup = made;
        }
    }
    if (startup == nullptr) {
        error = "the boot scene's objects could not be made";
    }
    return startup;
}

} // namespace brumbix
