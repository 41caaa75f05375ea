#pragma once

#include "framework/core/registry/GameModule.h"
#include "framework/core/table/TableLoaderBase.h"
#include "framework/core/table/TableTextSource.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace brumbix {

class Culture_TableLoader;
class CultureCost_TableLoader;
class Define_TableLoader;
class Guide_TableLoader;
class Information_TableLoader;
class Item_TableLoader;
class Language_TableLoader;
class MobileType_TableLoader;
class Package_TableLoader;
class Remould_TableLoader;
class Reward_TableLoader;
class Role_TableLoader;
class Shop_TableLoader;
class Skill_TableLoader;
class SkillEffect_TableLoader;
class Sound_TableLoader;
class Task_TableLoader;
class Turntable_TableLoader;

// The tables module: the 18 game tables, made when the module is made and loaded once at start-up. The
// loaders are the game's own classes, made by name from the closed registry of TableLoaderBase; their
// typed accessors are defined with them.
class TableManager final : public GameModule {
public:
    static constexpr std::size_t kTableCount = 18;

    // The loaders' class names, in load order.
    static const std::array<std::string_view, kTableCount>& LoaderNames();

    TableManager();
    ~TableManager() override;

    // Loads every table in load order with the same callback, which therefore runs once per table.
    void LoadAllTables(const std::function<void()>& callback);
    int GetTableCount() const { return static_cast<int>(kTableCount); }

    // Where the loaders get their files' text; the asset module by default (when the game registers it).
    void SetTextSource(const TableTextSource& source);

    // The loader of a table by load-order index, or null when its class is not registered.
    TableLoaderBase* Loader(std::size_t index) const {
        return index < kTableCount ? m_Loaders[index].get() : nullptr;
    }

    Culture_TableLoader& Culture();
    CultureCost_TableLoader& CultureCost();
    Define_TableLoader& Define();
    Guide_TableLoader& Guide();
    Information_TableLoader& Information();
    Item_TableLoader& Item();
    Language_TableLoader& Language();
    MobileType_TableLoader& MobileType();
    Package_TableLoader& Package();
    Remould_TableLoader& Remould();
    Reward_TableLoader& Reward();
    Role_TableLoader& Role();
    Shop_TableLoader& Shop();
    Skill_TableLoader& Skill();
    SkillEffect_TableLoader& SkillEffect();
    Sound_TableLoader& Sound();
    Task_TableLoader& Task();
    Turntable_TableLoader& Turntable();

private:
    // The loader of a slot; a class that is not registered is a fault of the build.
    TableLoaderBase& Require(std::size_t index);

    std::array<std::unique_ptr<TableLoaderBase>, kTableCount> m_Loaders;
};

} // namespace brumbix
