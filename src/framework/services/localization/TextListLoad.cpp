/*
 * Finishes a text load in a fixed order: the text is parsed before the asset's path is handed back
 * for unloading.
 */
#include "framework/services/localization/TextListLoad.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/resource/ResourceManager.h"
#include "host/asset/TextAsset.h"

#include <string>

namespace brumbix {

void FinishTextListLoad(const std::shared_ptr<host::Asset>& asset, const std::any& userData,
                        const std::function<void(std::string_view)>& parse, std::function<void()>& callback) {
    if (auto text = host::AssetAs<host::TextAsset>(asset)) {
        parse(text->Text());
    }
    if (const auto* path = std::any_cast<std::string>(&userData)) {
        GameEntry::Resource().UnloadAsset(*path);
    }
    // The callback is moved out and emptied before it runs, so a new one that done() stores in the
    // same variable is not wiped.
    if (callback) {
        auto done = std::move(callback);
        callback = nullptr;
        done();
    }
}

} // namespace brumbix
