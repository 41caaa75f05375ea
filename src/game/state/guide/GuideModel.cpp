/*
 * Builds the tutorial's steps and groups from the table and works out which step is due. Groups
 * are split into a high-level list and a list for all other types, each ordered by group id, and
 * the front group of a list is the one that runs. GetGuideData weighs the two fronts against each
 * other, and IsGuiding and IsHaveForceGuide ask it afresh on each call. Targets are kept by key
 * apart from the steps, so windows and steps may appear in either order.
 */
#include "game/state/guide/GuideModel.h"

#include "framework/core/json/JsonUtils.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/ui/UIManager.h"
#include "game/state/account/AccountModel.h"
#include "game/state/guide/EGuideType.h"
#include "game/state/services/IStateServices.h"
#include "game/state/table/GuideTable.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, GuideModel);

namespace {

bool ByGroupId(const Pooled<GuideGroupInfo>& a, const Pooled<GuideGroupInfo>& b) {
    return a->GroupId() < b->GroupId();
}

} // namespace

GuideModel::GuideModel() : m_IsShowPop([] { return GameEntry::UI().IsShowPop(); }) {}

void GuideModel::OnInit() {
    ModelBaseInt<GuideData>::OnInit();
    std::map<std::int32_t, Pooled<GuideGroupInfo>> groups;
    std::vector<std::int32_t> order;
    for (const Tab_Guide* row : GameEntry::Table().Guide().GetAll()) {
        Pooled<GuideData> fresh = AcquirePooled<GuideData>();
        fresh->InitTable(row);
        GuideData* step = Add(std::move(fresh));
        if (step == nullptr) {
            continue;
        }
        Pooled<GuideGroupInfo>& group = groups[row->GuideGroup()];
        if (!group) {
            group = AcquirePooled<GuideGroupInfo>();
            // The first row met for a group decides the type of the whole group, and with it the
            // list it goes to.
            group->Init(row->GuideGroup(), row->GuideType());
            order.push_back(row->GuideGroup());
        }
        group->AddGuideData(step);
    }
    for (const std::int32_t groupId : order) {
        Pooled<GuideGroupInfo>& group = groups[groupId];
        group->Sort();
        if (group->GuideType() == static_cast<std::int32_t>(EGuideType::HighLevelForceGuide)) {
            m_HighLevelGuideGroupList.push_back(std::move(group));
        } else {
            m_ForceGuideGroupList.push_back(std::move(group));
        }
    }
    std::stable_sort(m_ForceGuideGroupList.begin(), m_ForceGuideGroupList.end(), ByGroupId);
    std::stable_sort(m_HighLevelGuideGroupList.begin(), m_HighLevelGuideGroupList.end(), ByGroupId);

    if (IStateServices* services = IStateServices::Current()) {
        services->EnterControl(ModuleType());
    }
    // Windows may have registered their objects before these steps existed; those are bound now,
    // while RegisterGuide binds later ones.
    for (GuideData* step : GetAll()) {
        const auto target = m_GuideTarget.find(step->GetGuideKey());
        if (target != m_GuideTarget.end()) {
            step->RegisterGuideObject(target->second.Get());
        }
    }
}

void GuideModel::OnDeInit() {
    ReleaseGroups();
    ModelBaseInt<GuideData>::OnDeInit();
    if (IStateServices* services = IStateServices::Current()) {
        services->ExitControl(ModuleType());
    }
}

void GuideModel::Clear() {
    ReleaseGroups();
    ModelBaseInt<GuideData>::Clear();
}

void GuideModel::ReleaseGroups() {
    // The groups point at the steps, so they go first; the trackers go while their module still runs.
    m_ForceGuideGroupList.clear();
    m_HighLevelGuideGroupList.clear();
    for (GuideData* step : GetAll()) {
        step->ReleaseTask();
    }
}

void GuideModel::InitGuideGroup() {
    for (const Pooled<GuideGroupInfo>& group : m_ForceGuideGroupList) {
        if (!group->IsFinish()) {
            group->InitGuideIdx();
        }
    }
    // Cuts the list up to the first group that is unfinished and may run during the tutorial. With
    // finished, after-tutorial, unfinished, finished, the first two go and the last stays for
    // FindExeGuide to drop later. If no group qualifies, the list ends up empty.
    const auto keep = std::find_if(m_ForceGuideGroupList.begin(), m_ForceGuideGroupList.end(),
                                   [](const Pooled<GuideGroupInfo>& group) {
                                       return !group->IsFinish() && !group->IsGuideNotContinue();
                                   });
    m_ForceGuideGroupList.erase(m_ForceGuideGroupList.begin(), keep);
}

GuideData* GuideModel::FindExeGuide(std::vector<Pooled<GuideGroupInfo>>& groups, bool& isNew) {
    isNew = false;
    while (!groups.empty()) {
        if (groups.front()->IsFinish()) {
            groups.erase(groups.begin());
            continue;
        }
        GuideData* step = groups.front()->GetGuideData();
        isNew = groups.front()->CurrentIndex() == 0;
        // A front group whose step is not open yet holds back the groups behind it; `isNew` is set
        // even when null is returned.
        return step != nullptr && step->IsOpen() ? step : nullptr;
    }
    return nullptr;
}

GuideData* GuideModel::GetGuideData() {
    bool isNew = false;
    GuideData* step = FindExeGuide(m_ForceGuideGroupList, isNew);
    // A high-level step takes over when the other list has nothing to show or its front group is
    // still at its first step. Once that group has an open step at index 1 or beyond, it is not
    // interrupted.
    if (step == nullptr || isNew) {
        bool highIsNew = false;
        if (GuideData* high = FindExeGuide(m_HighLevelGuideGroupList, highIsNew)) {
            step = high;
        }
    }
    if (step == nullptr) {
        return nullptr;
    }
    // After the tutorial is finished, a step of type ForceGuide shows only if its FinishEvent is
    // kAfterTutorial; steps of other types pass unfiltered.
    if (step->GetGuideType() == static_cast<std::int32_t>(EGuideType::ForceGuide) && IsFinish()) {
        return step->FinishEvent() == GuideData::kAfterTutorial ? step : nullptr;
    }
    return step;
}

bool GuideModel::IsGuiding(std::string_view senderClassName) {
    const GuideData* step = GetGuideData();
    return step != nullptr && step->GetGuideType() != static_cast<std::int32_t>(EGuideType::WeakGuide) &&
           step->GetGuideTarget() != nullptr && step->GetUIName() == senderClassName;
}

bool GuideModel::IsHaveForceGuide() {
    const GuideData* step = GetGuideData();
    return step != nullptr && step->GetGuideType() != static_cast<std::int32_t>(EGuideType::WeakGuide);
}

bool GuideModel::IsFinish() const {
    const AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    const AccountData* data = account != nullptr ? account->GetAccountData() : nullptr;
    return data == nullptr || data->IsFinishGuide();
}

void GuideModel::RegisterGuide(std::string_view senderClassName, host::GameObject* target) {
    if (target == nullptr) {
        return;
    }
    // An object named Buy in class ShopWindow gets the key ShopWindow_Buy, which must equal a
    // step's guide key exactly.
    std::string key(senderClassName);
    key += '_';
    key += target->Name();
    for (GuideData* step : GetAll()) {
        if (step->GetGuideKey() == key) {
            step->RegisterGuideObject(target);
        }
    }
    // Comes after the loop because the key is moved from here. A second registration under the
    // same key replaces the first.
    m_GuideTarget.insert_or_assign(std::move(key), host::Handle<host::GameObject>(target));
}

std::string GuideModel::GetBackup(EBackupType eType) {
    if (eType == EBackupType::Reset) {
        return {};
    }
    JsonData texts = JsonData::array();
    for (GuideData* step : GetAll()) {
        if (step->GetGuideType() == static_cast<std::int32_t>(EGuideType::WeakGuide)) {
            // This changes the live steps, not a copy, so taking a backup already resets the weak
            // ones.
            step->SetIsOpen(false, false);
        }
        // Each record goes in as a string of JSON, the form RestoreFromBackup parses and passes on
        // one by one.
        texts.push_back(Utility::JsonUtils::ToJson(step->ToJsonData()));
    }
    return Utility::JsonUtils::ToJson(texts);
}

void GuideModel::RestoreFromBackup(std::string_view jsonStr) {
    ModelBaseInt<GuideData>::RestoreFromBackup(jsonStr);
    ModelManager& models = GameEntry::Model();
    for (const std::string& text : Utility::JsonUtils::ToObject<std::vector<std::string>>(jsonStr)) {
        models.UpdateModelData(ModuleType(), text);
    }
}

} // namespace brumbix
