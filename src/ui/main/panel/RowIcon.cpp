/*
 * Puts one atlas sprite at a time into an image, through a load callback when the atlas is packed.
 * Show ends the previous binding, then either draws at once from the sprite source or requests the
 * atlas and leaves the drawing to the callback. The callback knows the binding only by a weak
 * pointer to the shared state, so it may run after the icon is destroyed. Release raises the
 * serial, by which a late answer is told from the current one.
 */
#include "ui/main/panel/RowIcon.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/config/AssetDefine.h"
#include "host/HostServices.h"
#include "host/asset/SpriteAtlasAsset.h"
#include "host/ui/Image.h"
#include "host/ui/SpriteSource.h"
#include "host/ui/UiSystem.h"

#include <any>

namespace brumbix {

struct RowIcon::State {
    std::string path;
    std::string atlasName;
    std::string sprite;
    std::string missingLog;
    host::Handle<host::Image> image;
    // Rebinding to the same atlas gives the same path, so only this number separates the old
    // request from the new one.
    std::uint64_t serial = 0;
    bool held = false;
};

namespace {

struct Request {
    std::string path;
    std::uint64_t serial = 0;
};

void SetIcon(host::Image* image, const std::string& atlasName, const std::string& sprite, bool found) {
    if (image == nullptr) {
        return;
    }
    if (found) {
        image->SetSpriteName(atlasName, sprite);
        image->SetNativeSize();
    }
    // A reused image may still carry the sprite of its last binding, so a miss turns it
    // transparent.
    Utility::VexelAPI::SetAlpha(image, found ? 1.0f : 0.0f);
}

} // namespace

RowIcon::RowIcon() : m_State(std::make_shared<State>()) {}

RowIcon::~RowIcon() {
    Release();
}

const std::string& RowIcon::AssetPath() const {
    return m_State->path;
}

void RowIcon::Show(host::Image* image, const std::string& atlasName, const std::string& sprite,
                   const char* missingLog) {
    Release();
    State& state = *m_State;
    state.image = image;
    state.atlasName = atlasName;
    state.sprite = sprite;
    state.missingLog = missingLog;
    if (atlasName.empty()) {
        SetIcon(image, atlasName, sprite, false);
        return;
    }
    const std::string path = Format(AssetDefine::AtlasPath, atlasName);
    // Nothing is loaded on this branch, so the path stays empty and Release has nothing to give
    // back.
    if (!GameEntry::Resource().InContent(path)) {
        host::SpriteSource* sprites = GameEntry::Host().Ui().Sprites();
        SetIcon(image, atlasName, sprite,
                sprites != nullptr && sprites->FindSprite(atlasName, sprite) != nullptr);
        return;
    }
    // Set before the request because the callback compares it with the path it was sent with.
    state.path = path;
    std::weak_ptr<State> weak = m_State;
    GameEntry::Resource().LoadAsset(
        path, host::AssetKind::SpriteAtlas, std::any(Request{path, state.serial}),
        [weak](const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
            const auto* request = std::any_cast<Request>(&userData);
            if (request == nullptr) {
                return;
            }
            const std::shared_ptr<State> live = weak.lock();
            const auto atlas = host::AssetAs<host::SpriteAtlasAsset>(asset);
            if (!live || !atlas || live->held || request->serial != live->serial ||
                request->path != live->path) {
                // Only a load that gave an asset holds a reference to give back.
                if (asset) {
                    // Uses the request's own path, since the binding may by now be gone or point
                    // to another atlas.
                    GameEntry::Resource().UnloadAsset(request->path);
                }
                return;
            }
            live->held = true;
            const bool found = static_cast<bool>(atlas->GetSprite(live->sprite));
            if (!found) {
                GameEntry::Logger().Error(live->missingLog, live->sprite, live->path);
            }
            SetIcon(live->image.Get(), live->atlasName, live->sprite, found);
        });
}

void RowIcon::Release() {
    State& state = *m_State;
    // An icon can be destroyed after GameEntry during shutdown, when there is no resource manager
    // left to call.
    if (state.held && !state.path.empty() && GameEntry::Exists()) {
        GameEntry::Resource().UnloadAsset(state.path);
    }
    state.held = false;
    // Raised even when nothing is held, so that a load still under way is refused when it arrives.
    ++state.serial;
    state.path.clear();
}

} // namespace brumbix
