/*
 * Keeps one skill's level and lock state in step with its table rows. InitTableData needs the
 * saved fields already read and derives the rest from the skill row: part, progress, effect row
 * and, while the skill is locked, a tracker that watches the required parts. The tracker calls
 * back into the record as parts are finished and shares its finish list. Level and lock changes
 * rebind the effect row, fire events and save through the skill model.
 */
#include "game/state/skill/SkillData.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/item/ExtendsBasetype.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/services/IStateServices.h"
#include "game/state/skill/SkillModel.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/SkillEffectTable.h"
#include "game/state/table/SkillTable.h"

#include <algorithm>
#include <exception>

namespace brumbix {

namespace {

constexpr int kSoundSkillLevelFull = 110;

} // namespace

void SkillData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_IsLock = ExtendJsonData::GetBoolean(jsonData, "IsLock");
    m_PartId = ExtendJsonData::GetInt(jsonData, "PartId");
    m_CurrentLevel = ExtendJsonData::GetInt(jsonData, "CurrentLevel");
    m_FinishList = ExtendJsonData::GetList<std::int32_t>(jsonData, "FinishList");
}

void SkillData::WriteData(JsonData& jsonData) const {
    jsonData["IsLock"] = m_IsLock;
    jsonData["PartId"] = m_PartId;
    jsonData["CurrentLevel"] = m_CurrentLevel;
    jsonData["FinishList"] = m_FinishList;
}

void SkillData::InitTableData() {
    // Cleared ahead of the row lookup, so a skill that has no row, is unlocked or has an
    // unreadable text keeps no requirements from an earlier read.
    m_UnlockItems.clear();
    TableManager& tables = GameEntry::Table();
    m_Row = tables.Skill().Item(Id());
    if (m_Row == nullptr) {
        return;
    }
    const Culture_TableLoader& culture = tables.Culture();
    // The table decides the part and replaces the value read from the save; types other than
    // PartSkillLevel get 0.
    m_PartId = m_Row->Type() == static_cast<int>(ESkillType::PartSkillLevel)
                   ? culture.GetPartIdByRSP(m_Row->Role(), m_Row->SystemPart())
                   : 0;
    m_MaxLevel = m_Row->MaxLevel();
    // Level 5 of 20 gives 0.25; a maximum of 0 gives 0 instead of a division by zero.
    m_Progress = m_MaxLevel > 0 ? static_cast<float>(m_CurrentLevel) / static_cast<float>(m_MaxLevel) : 0.0f;
    BindEffect();

    bool parsed = false;
    const std::string& unlock = m_Row->PartUnlock();
    if (unlock.empty() || unlock == "0") {
        m_IsLock = false;
    } else if (m_IsLock) {
        try {
            m_UnlockItems = ExtendsBasetype::ToPartItemList(
                unlock, m_Row->Role(), [&culture](std::int32_t role, std::int32_t system, std::int32_t part) {
                    return culture.GetPartIdByRSP(role, system, part);
                });
            parsed = true;
        } catch (const std::exception& e) {
            GameEntry::Logger().Error("Skill {0} has an unlock requirement that cannot be read: {1}", Id(),
                                      e.what());
        }
        // An unreadable text leaves the requirement list empty, and 0 finished >= 0 required would
        // open the skill; the parsed flag keeps it locked instead. With 3 requirements, a saved
        // list of 3 ids unlocks here without a tracker.
        if (parsed && m_FinishList.size() >= m_UnlockItems.size()) {
            m_IsLock = false;
        }
    }

    // The tracker gets the address of m_FinishList and callbacks that hold this, so the record
    // must stay in place while it is live. The IsLive test keeps a repeated read from starting a
    // second one.
    if (parsed && m_IsLock && !m_Tracker.IsLive()) {
        m_Tracker.Start(
            ETaskConditionType::AnyTaskLogic, m_Row->Role(), m_UnlockItems, &m_FinishList,
            [this](std::int32_t id) { OnPartUnlockProgress(id); },
            [this](std::int32_t id) { OnPartUnlock(id); });
    }
    if (!m_IsLock) {
        // Read back unlocked, a tracker left from an earlier read has nothing more to watch.
        m_Tracker.Release();
    }
}

void SkillData::ClearData() {
    // Only forgets the tracker: the skill model releases it while the modules still run.
    m_Tracker.Reset();
    SetId(0);
    m_IsLock = false;
    m_PartId = 0;
    m_CurrentLevel = 0;
    m_Progress = 0.0f;
    m_MaxLevel = 0;
    m_FinishList.clear();
    m_UnlockItems.clear();
    m_Row = nullptr;
    m_Effect = nullptr;
}

// Until this runs after a level change, the name, value type and price still come from the old
// level's row.
void SkillData::BindEffect() {
    m_Effect = GameEntry::Table().SkillEffect().GetSkillEffect(Id(), m_CurrentLevel);
}

std::int32_t SkillData::GetRoleId() const {
    return m_Row != nullptr ? m_Row->Role() : 0;
}

ESkillType SkillData::GetSkillType() const {
    return m_Row != nullptr ? static_cast<ESkillType>(m_Row->Type()) : ESkillType::None;
}

std::int32_t SkillData::GetMaxLevel() const {
    return m_Row != nullptr ? m_Row->MaxLevel() : 0;
}

bool SkillData::IsFullLevel() const {
    return m_Row != nullptr && m_CurrentLevel >= m_Row->MaxLevel();
}

bool SkillData::CanShow() const {
    const ESkillType type = GetSkillType();
    return m_Row == nullptr || (type != ESkillType::OffLineProduce && type != ESkillType::OffLineTime);
}

std::string SkillData::GetSkillIcon() const {
    return m_Row != nullptr ? m_Row->SystemIcon() : std::string();
}

// Falls back to the level 1 row when the current level has no effect row, so the skill can still
// be named; 0 if that row is missing too.
std::int32_t SkillData::GetName() const {
    if (m_Effect != nullptr) {
        return m_Effect->Name();
    }
    const Tab_SkillEffect* first = GameEntry::Table().SkillEffect().GetSkillEffect(Id(), 1);
    return first != nullptr ? first->Name() : 0;
}

std::int32_t SkillData::GetName2() const {
    if (m_Effect != nullptr) {
        return m_Effect->Name2();
    }
    const Tab_SkillEffect* first = GameEntry::Table().SkillEffect().GetSkillEffect(Id(), 1);
    return first != nullptr ? first->Name2() : 0;
}

std::int32_t SkillData::GetProduceValueType() const {
    return m_Effect != nullptr ? m_Effect->NumberType() : 0;
}

// At level 3 a role skill takes the row of level 4, and stays on its current row when there is no
// next one. A common skill takes the row of level 3, and the next one only if its own level has no
// row.
const Tab_SkillEffect* SkillData::PricedRow() const {
    const Tab_SkillEffect* next = GameEntry::Table().SkillEffect().GetSkillEffect(Id(), m_CurrentLevel + 1);
    if (GetRoleId() != 0) {
        return next != nullptr ? next : m_Effect;
    }
    return m_Effect != nullptr ? m_Effect : next;
}

std::int64_t SkillData::GetProduce() const {
    const Tab_SkillEffect* row = PricedRow();
    return row != nullptr ? row->Effect() : 0;
}

float SkillData::GetUpgradeCost() const {
    const Tab_SkillEffect* row = PricedRow();
    return row != nullptr ? row->Consume() : 0.0f;
}

void SkillData::AddLevel(std::int32_t n) {
    m_CurrentLevel = Saturate::AddInt32(m_CurrentLevel, n);
    // With a maximum of 10, level 8 plus 5 stops at 10; the events below still carry the 5 asked
    // for.
    if (m_Row != nullptr && m_CurrentLevel > m_Row->MaxLevel()) {
        m_CurrentLevel = m_Row->MaxLevel();
    }
    BindEffect();
    if (m_MaxLevel > 0) {
        m_Progress = static_cast<float>(m_CurrentLevel) / static_cast<float>(m_MaxLevel);
    }
    EventManager& events = GameEntry::Event();
    const ObjectRef sender(this);
    switch (GetSkillType()) {
    case ESkillType::OffLineProduce:
        events.Fire(sender, EventID::RefreshOffineProduce, Id());
        break;
    case ESkillType::OffLineTime:
        events.Fire(sender, EventID::RefreshOffineTime, Id());
        break;
    case ESkillType::ClickCoinProduce:
        events.Fire(sender, EventID::UpdateClickCoinProduce, Id());
        break;
    case ESkillType::PartSkillLevel:
        events.Fire(sender, EventID::RefreshPartSkillLevel, GetRoleId(), m_PartId);
        break;
    default:
        break;
    }
    events.Fire(sender, UIEvent::RefreshSkillLevel, Id(), n);
    Save();
    // An equal level and maximum divide to exactly 1.0f, so the comparison holds at the top level.
    if (m_Progress >= 1.0f) {
        events.Fire(sender, EventID::SkillFullLevel, Id(), n);
        GameEntry::Logger().Info("<color=green>PlaySouond : {0}</color>", "SkillLevelFull");
        if (IStateServices* services = IStateServices::Current()) {
            services->PlaySound(kSoundSkillLevelFull);
        }
    }
}

void SkillData::OnPartUnlockProgress(std::int32_t id) {
    // Ids are kept once, because loading compares the size of this list with the number of
    // requirements: 5, 5, 7 would pass for three finished parts.
    if (std::find(m_FinishList.begin(), m_FinishList.end(), id) != m_FinishList.end()) {
        return;
    }
    m_FinishList.push_back(id);
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshSkillUnlockProgress, GetRoleId(), Id());
    Save();
}

void SkillData::OnPartUnlock(std::int32_t) {
    // A call that finds the skill already unlocked fires and saves nothing.
    if (!m_IsLock) {
        return;
    }
    m_IsLock = false;
    BindEffect();
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshSkillUnlock, GetRoleId(), Id());
    Save();
}

void SkillData::Save() {
    if (SkillModel* model = GameEntry::Model().GetModel<SkillModel>()) {
        model->SaveData(this);
    }
}

} // namespace brumbix
