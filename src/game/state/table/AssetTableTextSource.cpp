// The tables' text through the asset module: each table is a text asset named by its path, loaded at
// priority 0 with the path as user data and released once it has been parsed.
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableTextSource.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/resource/ResourceManager.h"
#include "host/asset/TextAsset.h"

#include <any>
#include <memory>
#include <string>

namespace brumbix {
namespace {

class AssetTableTextSource final : public TableTextSourceMaker {
public:
    TableTextSource Make() const override {
        return [](const std::string& assetPath, const TableTextDone& done) {
            GameEntry::Resource().LoadAsset(
                assetPath, host::AssetKind::Text, ResourceManager::PriorityDef, std::any(assetPath),
                [done](const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
                    // Given back first, whatever the parse of the text makes of it.
                    if (asset) {
                        GameEntry::Resource().UnloadAsset(std::any_cast<std::string>(userData));
                    }
                    const auto text = host::AssetAs<host::TextAsset>(asset);
                    done(text ? &text->Text() : nullptr);
                });
        };
    }
};

} // namespace

BRUMBIX_REGISTER_TYPE(TableTextSourceMaker, AssetTableTextSource);

} // namespace brumbix
