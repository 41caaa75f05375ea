// The typed accessors of the tables module, defined where the game's loader classes are known.
#include "framework/core/table/TableManager.h"
#include "game/state/table/CultureCostTable.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/GuideTable.h"
#include "game/state/table/InformationTable.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/MobileTypeTable.h"
#include "game/state/table/PackageTable.h"
#include "game/state/table/RemouldTable.h"
#include "game/state/table/RewardTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/ShopTable.h"
#include "game/state/table/SkillEffectTable.h"
#include "game/state/table/SkillTable.h"
#include "game/state/table/SoundTable.h"
#include "game/state/table/TaskTable.h"
#include "game/state/table/TurntableTable.h"

namespace brumbix {

// The number given to Require and the class in the cast must name the same loader. static_cast
// does not check this at run time: a wrong pair still compiles, and using the result is then
// undefined behaviour. The returned reference does not pass ownership.
Culture_TableLoader& TableManager::Culture() {
    return static_cast<Culture_TableLoader&>(Require(0));
}
// The numbers follow the alphabetical order of the table names, from Culture at 0 to Turntable at
// 17.
CultureCost_TableLoader& TableManager::CultureCost() {
    return static_cast<CultureCost_TableLoader&>(Require(1));
}
Define_TableLoader& TableManager::Define() {
    return static_cast<Define_TableLoader&>(Require(2));
}
Guide_TableLoader& TableManager::Guide() {
    return static_cast<Guide_TableLoader&>(Require(3));
}
Information_TableLoader& TableManager::Information() {
    return static_cast<Information_TableLoader&>(Require(4));
}
Item_TableLoader& TableManager::Item() {
    return static_cast<Item_TableLoader&>(Require(5));
}
// A table placed earlier in the order shifts each number after it. With a new one between Item and
// Language, this would become 7, and so on down to Turntable at 18.
Language_TableLoader& TableManager::Language() {
    return static_cast<Language_TableLoader&>(Require(6));
}
MobileType_TableLoader& TableManager::MobileType() {
    return static_cast<MobileType_TableLoader&>(Require(7));
}
Package_TableLoader& TableManager::Package() {
    return static_cast<Package_TableLoader&>(Require(8));
}
Remould_TableLoader& TableManager::Remould() {
    return static_cast<Remould_TableLoader&>(Require(9));
}
Reward_TableLoader& TableManager::Reward() {
    return static_cast<Reward_TableLoader&>(Require(10));
}
Role_TableLoader& TableManager::Role() {
    return static_cast<Role_TableLoader&>(Require(11));
}
Shop_TableLoader& TableManager::Shop() {
    return static_cast<Shop_TableLoader&>(Require(12));
}
// Skill comes before SkillEffect, 13 and then 14. Both casts compile with either number, so a swap
// here would show up only when the tables are used.
Skill_TableLoader& TableManager::Skill() {
    return static_cast<Skill_TableLoader&>(Require(13));
}
SkillEffect_TableLoader& TableManager::SkillEffect() {
    return static_cast<SkillEffect_TableLoader&>(Require(14));
}
Sound_TableLoader& TableManager::Sound() {
    return static_cast<Sound_TableLoader&>(Require(15));
}
Task_TableLoader& TableManager::Task() {
    return static_cast<Task_TableLoader&>(Require(16));
}
// The highest number in use; a table added at the end would take 18 and leave the others as they
// are.
Turntable_TableLoader& TableManager::Turntable() {
    return static_cast<Turntable_TableLoader&>(Require(17));
}

} // namespace brumbix
