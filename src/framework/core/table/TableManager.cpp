/*
 * Creates one loader per table name, gives them a shared text source and starts their loading. A
 * name's position in LoaderNames is its loader's index in m_Loaders. A class missing from the
 * registry leaves a null slot: the constructor logs it, loading and SetTextSource pass over it,
 * and Require turns it into an exception.
 */
#include "framework/core/table/TableManager.h"

#include "framework/core/base/GameException.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableLog.h"
#include "framework/core/typelookup/TypeRegistry.h"

#include <string>

namespace brumbix {

TableManager& GameEntry::Table() {
    return static_cast<TableManager&>(Slot(ModuleSlot::Table));
}

// Reordering these names changes both the load order and the index of each table. The array size
// is fixed, so a name left out would still compile, as an empty view at the end.
const std::array<std::string_view, TableManager::kTableCount>& TableManager::LoaderNames() {
    static const std::array<std::string_view, kTableCount> names = {
        "Culture_TableLoader",  "CultureCost_TableLoader", "Define_TableLoader",
        "Guide_TableLoader",    "Information_TableLoader", "Item_TableLoader",
        "Language_TableLoader", "MobileType_TableLoader",  "Package_TableLoader",
        "Remould_TableLoader",  "Reward_TableLoader",      "Role_TableLoader",
        "Shop_TableLoader",     "Skill_TableLoader",       "SkillEffect_TableLoader",
        "Sound_TableLoader",    "Task_TableLoader",        "Turntable_TableLoader",
    };
    return names;
}

// The loader classes must be registered before this runs, since their names are looked up only
// here.
TableManager::TableManager() {
    for (std::size_t i = 0; i < kTableCount; ++i) {
        m_Loaders[i] = TypeRegistry<TableLoaderBase>::Create(LoaderNames()[i]);
        if (!m_Loaders[i]) {
            TableLog::Error("Can not create table loader '" + std::string(LoaderNames()[i]) + "'.");
        }
    }
    // The maker is destroyed at the end of this block, so the source it returns must not refer
    // back to it.
    if (const auto maker = TypeRegistry<TableTextSourceMaker>::Create("AssetTableTextSource")) {
        SetTextSource(maker->Make());
    }
}

TableManager::~TableManager() = default;

void TableManager::LoadAllTables(const std::function<void()>& callback) {
    for (const auto& loader : m_Loaders) {
        if (loader) {
            loader->LoadTable(callback);
        } else if (callback) {
            // A table that does not exist can never load; it counts as done so that start-up goes on.
            callback();
        }
    }
}

void TableManager::SetTextSource(const TableTextSource& source) {
    for (const auto& loader : m_Loaders) {
        if (loader) {
            loader->SetTextSource(source);
        }
    }
}

// index must be below kTableCount; unlike Loader, this does no range check.
TableLoaderBase& TableManager::Require(std::size_t index) {
    if (m_Loaders[index] == nullptr) {
        throw GameException("Table loader '" + std::string(LoaderNames()[index]) + "' is not registered.");
    }
    return *m_Loaders[index];
}

} // namespace brumbix
