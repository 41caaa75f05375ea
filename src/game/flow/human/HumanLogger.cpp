/*
 * Turns the progress held in the role, parts, skill and prestige models into JSON text, one string
 * per query. The two role queries walk the same unlocked list and split it by the full-level test,
 * so with unchanged state an unlocked role appears in just one of them. A model that is absent
 * gives an empty list or default numbers, not an error.
 */
#include "game/flow/human/HumanLogger.h"

#include "framework/core/json/JsonData.h"
#include "framework/core/json/JsonUtils.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/enums/EQualityLevel.h"
#include "game/state/parts/PartsData.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/prestige/PrestigeModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/role/RoleModel.h"
#include "game/state/skill/SkillData.h"
#include "game/state/skill/SkillModel.h"

namespace brumbix {

namespace {

template <class M>
M* Model() {
    return GameEntry::Model().GetModel<M>();
}

std::vector<RoleData*> UnlockedRoles() {
    const RoleModel* roles = Model<RoleModel>();
    return roles != nullptr ? roles->GetUnlockRoles() : std::vector<RoleData*>{};
}

} // namespace

std::string HumanLogger::QueryFinishRole() {
    // Made an array from the start, so that having no finished role still gives [] and not null.
    JsonData ids = JsonData::array();
    for (const RoleData* role : UnlockedRoles()) {
        if (role->IsFullLevel()) {
            ids.push_back(role->Id());
        }
    }
    std::string json = Utility::JsonUtils::ToJson(ids);
    GameEntry::Logger().Info("QueryFinishRole" + json);
    return json;
}

std::string HumanLogger::QueryUnFinishRole() {
    const PartsModel* parts = Model<PartsModel>();
    JsonData humans = JsonData::array();
    for (const RoleData* role : UnlockedRoles()) {
        if (role->IsFullLevel()) {
            continue;
        }
        JsonData list = JsonData::array();
        // Without a parts model the role is still listed, with an empty Parts array.
        if (parts != nullptr) {
            // The lookup is fixed to quality One, whatever quality the role has reached.
            for (const PartsData* part : parts->GetPartsByRoleId(role->Id(), EQualityLevel::One)) {
                list.push_back({{"Id", part->Id()}, {"CurrentLevel", part->CurrentLevel()}});
            }
        }
        humans.push_back({{"Id", role->Id()}, {"Parts", std::move(list)}});
    }
    std::string json = Utility::JsonUtils::ToJson(humans);
    GameEntry::Logger().Info("QueryUnFinishRole" + json);
    return json;
}

std::string HumanLogger::QueryAllSkill() {
    JsonData skills = JsonData::array();
    if (const SkillModel* model = Model<SkillModel>()) {
        for (const SkillData* skill : model->GetAll()) {
            if (!skill->IsLock()) {
                // A braced list made up of pairs that each begin with a string becomes a JSON
                // object, so each skill is one object with three keys.
                skills.push_back({{"Id", skill->Id()},
                                  {"RoleId", skill->GetRoleId()},
                                  {"CurrentLevel", skill->CurrentLevel()}});
            }
        }
    }
    return Utility::JsonUtils::ToJson(skills);
}

std::string HumanLogger::QueryPrestige() {
    PrestigeModel* prestige = Model<PrestigeModel>();
    // Without a prestige model the answer is Count 0 and Ratio 1.0, so both keys are present
    // either way.
    const JsonData info{{"Count", prestige != nullptr ? prestige->GetPrestigeCountEver() : 0},
                        {"Ratio", prestige != nullptr ? prestige->GetPrestigeValueTotal() : 1.0}};
    return Utility::JsonUtils::ToJson(info);
}

} // namespace brumbix
