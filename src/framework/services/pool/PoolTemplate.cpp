/*
 * Turns a template asset into its object tree, reusing the tree stored on the asset when there is
 * one.
 */
#include "framework/services/pool/PoolTemplate.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/asset/JsonAsset.h"
#include "host/scene/TemplateLoader.h"

namespace brumbix {

std::shared_ptr<const host::Template> PoolTemplate(const std::shared_ptr<host::Asset>& asset) {
    const auto source = host::AssetAs<host::TemplateAsset>(asset);
    // An asset of another kind, or a null one, ends here without a log line.
    if (source == nullptr) {
        return nullptr;
    }
    if (auto built = source->Built<host::Template>()) {
        return built;
    }
    host::TemplateLoad load = host::LoadTemplate(source->Name(), source->Source());
    if (!load) {
        GameEntry::Logger().Error(load.error());
        // Nothing is stored on failure, so a later call for the same asset tries to build it
        // again.
        return nullptr;
    }
    std::shared_ptr<host::Template> built(std::move(load).value());
    source->SetBuilt(built);
    return built;
}

} // namespace brumbix
