/*
 * Turns a part's saved fields and its culture-table row into a playable state, and reports each
 * change as events followed by a save. UpdateData restores the saved fields, then InitTableData
 * derives the rest from the row and decides whether the part is open or needs an unlock tracker.
 * The tracker calls back into OnPartUnlockProgress and OnPartUnlock, which update the same finish
 * list and lock flag that InitTableData reads after the next load. Production joins the row, the
 * level and the skill multiplier, so the multiplier has to be computed whenever a part opens.
 */
#include "game/state/parts/PartsData.h"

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
#include "game/state/parts/IPartSkillBuffer.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/table/CultureCostTable.h"
#include "game/state/table/CultureTable.h"

#include <algorithm>
#include <exception>

namespace brumbix {

namespace {

// An empty requirement and the text "0" both mean that the part needs nothing to open.
bool IsOpenFromStart(const std::string& partUnlock) {
    return partUnlock.empty() || partUnlock == "0";
}

} // namespace

void PartsData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_RoleId = ExtendJsonData::GetInt(jsonData, "RoleId");
    m_SystemId = ExtendJsonData::GetInt(jsonData, "SystemId");
    m_IsLock = ExtendJsonData::GetBoolean(jsonData, "IsLock");
    m_CurrentLevel = ExtendJsonData::GetInt(jsonData, "CurrentLevel");
    m_FinishList = ExtendJsonData::GetList<std::int32_t>(jsonData, "FinishList");
    m_QualityLevel = ExtendJsonData::GetEnum<EQualityLevel>(jsonData, "QualityLevel");
    m_IsEquip = ExtendJsonData::GetBoolean(jsonData, "IsEquip");
}

void PartsData::WriteData(JsonData& jsonData) const {
    jsonData["RoleId"] = m_RoleId;
    jsonData["SystemId"] = m_SystemId;
    jsonData["IsLock"] = m_IsLock;
    jsonData["CurrentLevel"] = m_CurrentLevel;
    jsonData["FinishList"] = m_FinishList;
    jsonData["QualityLevel"] = static_cast<int>(m_QualityLevel);
    jsonData["IsEquip"] = m_IsEquip;
}

// Needs the saved fields in place, since the id selects the row and the lock flag and finish list
// decide the unlocking. Without a row it stops early: the lock flag stays as read and no tracker
// starts.
void PartsData::InitTableData() {
    m_UnlockItems.clear();
    m_Row = GameEntry::Table().Culture().Item(Id());
    if (m_Row == nullptr) {
        m_MaxLevel = 1;
        m_Progress = 0.0f;
        return;
    }
    m_MaxLevel = m_Row->MaxLevel();
    RefreshProgress();

    // Stays false when the requirement can't be read. The list is then empty, and a tracker
    // started on it would watch nothing, so the part just stays locked.
    bool parsed = false;
    if (IsOpenFromStart(m_Row->PartUnlock())) {
        m_IsLock = false;
    } else if (m_IsLock) {
        const Culture_TableLoader& culture = GameEntry::Table().Culture();
        try {
            m_UnlockItems = ExtendsBasetype::ToPartItemList(
                m_Row->PartUnlock(), m_Row->Role(),
                [&culture](std::int32_t role, std::int32_t system, std::int32_t part) {
                    return culture.GetPartIdByRSP(role, system, part);
                });
            parsed = true;
        } catch (const std::exception& e) {
            GameEntry::Logger().Error("Part {0} has an unlock requirement that cannot be read: {1}", Id(),
                                      e.what());
        }
        // Compares counts, not ids: with two conditions, two finished ids open the part here
        // without an event or a save. This works because OnPartUnlockProgress adds an id once at
        // most.
        if (parsed && m_FinishList.size() >= m_UnlockItems.size()) {
            m_IsLock = false;
        }
    }

    // The tracker holds a pointer to m_FinishList and callbacks on this object, so the record must
    // stay at its address until the tracker is released. The IsLive check keeps a repeated read
    // from starting a second one.
    if (parsed && m_IsLock && !m_Tracker.IsLive()) {
        m_Tracker.Start(
            ETaskConditionType::UnlockPartLogic, m_RoleId, m_UnlockItems, &m_FinishList,
            [this](std::int32_t id) { OnPartUnlockProgress(id); },
            [this](std::int32_t id) { OnPartUnlock(id); });
    }
    if (!m_IsLock) {
        // Read back unlocked, a tracker left from an earlier read has nothing more to watch.
        m_Tracker.Release();
        CalculateSkillBuffer();
    }
}

void PartsData::ClearData() {
    // Only forgets the tracker: the parts model releases it while the modules still run.
    m_Tracker.Reset();
    SetId(0);
    m_RoleId = 0;
    m_SystemId = 0;
    m_IsLock = true;
    m_CurrentLevel = 0;
    m_MaxLevel = 1;
    m_Progress = 0.0f;
    m_SkillBuffer = 0.0;
    m_QualityLevel = EQualityLevel::None;
    m_FinishList.clear();
    m_IsEquip = true;
    m_UnlockItems.clear();
    m_Row = nullptr;
}

// Level 5 of 20 gives 0.25. A maximum of 0 or less counts as full, which also avoids the division
// by zero.
void PartsData::RefreshProgress() {
    m_Progress = m_MaxLevel <= 0 ? 1.0f : static_cast<float>(m_CurrentLevel) / static_cast<float>(m_MaxLevel);
}

// Production 10 at level 3 with a multiplier of 2 gives 60. The product is taken in double, so a
// high level can't overflow an integer.
double PartsData::GetProduce() const {
    if (m_Row == nullptr || m_CurrentLevel <= 0) {
        return 0.0;
    }
    return m_SkillBuffer * (static_cast<double>(m_Row->Production()) * m_CurrentLevel);
}

std::int64_t PartsData::GetUpgradeCost() const {
    if (m_Row == nullptr) {
        return 0;
    }
    return Saturate::ToInt64(GameEntry::Table().CultureCost().GetPartCost(m_Row->Cost(), m_CurrentLevel));
}

// The saturating add keeps a huge n from wrapping to a negative level before the cap is applied.
// At level 9 of 10, adding 3 gives 12, which is cut to 10 and fires PartFullLevel.
void PartsData::AddLevel(std::int32_t n) {
    EventManager& events = GameEntry::Event();
    const ObjectRef sender(this);
    m_CurrentLevel = Saturate::AddInt32(m_CurrentLevel, n);
    if (m_CurrentLevel >= m_MaxLevel) {
        m_CurrentLevel = m_MaxLevel;
        events.Fire(sender, EventID::PartFullLevel, m_RoleId, Id());
    }
    RefreshProgress();
    events.Fire(sender, UIEvent::RefreshPartLevel, Id(), n);
    events.Fire(sender, EventID::Task_UpgradeLevel, n);
    events.Fire(sender, EventID::UpdateCoinProduceSpeed);
    Save();
}

// Without a skill model the factor is 1, so production is left unchanged rather than zeroed.
void PartsData::CalculateSkillBuffer() {
    const IPartSkillBuffer* skills = IPartSkillBuffer::Current();
    m_SkillBuffer = skills != nullptr ? skills->GetPartSkillBuffer(m_RoleId, Id()) : 1.0;
}

void PartsData::OnPartUnlockProgress(std::int32_t id) {
    if (std::find(m_FinishList.begin(), m_FinishList.end(), id) != m_FinishList.end()) {
        return;
    }
    m_FinishList.push_back(id);
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshPartUnlockProgress, m_RoleId, Id());
    Save();
}

// A part that is already open returns at once, so a repeated call neither fires nor saves again.
// The multiplier is computed before the event because it may still be 0 from the locked time, and
// a listener asking for production would get 0.
void PartsData::OnPartUnlock(std::int32_t) {
    if (!m_IsLock) {
        return;
    }
    m_IsLock = false;
    CalculateSkillBuffer();
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshPartUnlock, m_RoleId, Id());
    Save();
}

// Without a parts model the change stays in memory.
void PartsData::Save() {
    if (PartsModel* model = GameEntry::Model().GetModel<PartsModel>()) {
        model->SaveData(this);
    }
}

std::int32_t PartsData::GetPartName() const {
    return m_Row != nullptr ? m_Row->PartName() : 0;
}

std::int32_t PartsData::GetPartName2() const {
    return m_Row != nullptr ? m_Row->Name() : 0;
}

std::string PartsData::GetPartIcon() const {
    return m_Row != nullptr ? m_Row->ImagePath() : std::string();
}

std::string PartsData::GetPartModelName() const {
    return m_Row != nullptr ? m_Row->ModelName() : std::string();
}

std::int32_t PartsData::GetSort() const {
    return m_Row != nullptr ? m_Row->Sort() : 0;
}

bool PartsData::GetIsColor() const {
    return m_Row != nullptr && m_Row->PaintType() == 1;
}

} // namespace brumbix
