/*
 * Turns the packed boot archive into live objects in one pass: read the bytes, decipher them, open
 * the archive, decode the scene, then instantiate each child of its root. Each stage needs the one
 * before it, and the first failure ends the load with an error result. Nothing is added to the
 * world until the whole scene has been decoded.
 */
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

host::Result<host::GameObject*> BootScene::Load(host::HostServices& host) {
    const std::filesystem::path file = host.Paths().package / kArchive;
    host::Result<std::vector<std::uint8_t>> bytes = host::ReadWholeFile(file);
    if (!bytes) {
        return host::Fail(file.string() + ": " + bytes.error());
    }
    // Works on the buffer in place, so it must come before Open, which takes the bytes over.
    DataCipher::Apply(bytes.value(), DataCipher::QuickEncryptLength);
    host::Result<std::unique_ptr<host::Archive>> archive = host::Archive::Open(std::move(bytes).value());
    if (!archive) {
        return host::Fail(file.string() + ": " + archive.error());
    }
    const host::AssetResult loaded = archive.value()->LoadAsset("Boot", host::AssetKind::Scene);
    if (!loaded) {
        return host::Fail(file.string() + ": " + loaded.error());
    }
    const auto scene = std::dynamic_pointer_cast<host::SceneAsset>(loaded.value());
    // The cast also gives null when the loaded asset is of some other type.
    if (!scene) {
        return host::Fail(file.string() + ": no scene \"Boot\"");
    }
    const host::TemplateLoad built = host::SceneTemplate(scene->Name(), scene->Json());
    if (!built) {
        return host::Fail(built.error());
    }
    const host::GameObject& root = built.value()->Root();
    if (root.ChildCount() == 0) {
        return host::Fail(file.string() + ": the boot scene has no start-up object");
    }
    host::World& world = host.SceneWorld();
    host::GameObject* startup = nullptr;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        host::GameObject* made = world.Instantiate(*root.GetChild(i), &world.PersistentRoot());
        // Keeps the first object that was really made: if child 0 yields null and child 1
        // succeeds, child 1 is returned. The remaining children are still instantiated.
        if (startup == nullptr) {
            startup = made;
        }
    }
    if (startup == nullptr) {
        return host::Fail("the boot scene's objects could not be made");
    }
    return startup;
}

} // namespace brumbix
