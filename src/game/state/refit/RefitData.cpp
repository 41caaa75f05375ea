/*
 * Tracks how often a refit was bought and whether it is owned or fitted, with its role, part,
 * names and production read from the remould table. Purchases count up in AddBuyCount until the
 * needed number makes the refit owned, while RefreshRefitStatus sets a status directly. Both fire
 * their events first and save last. Without a table row the getters fall back to neutral values.
 */
#include "game/state/refit/RefitData.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/state/event/UIEvent.h"
#include "game/state/refit/RefitModel.h"
#include "game/state/table/RemouldTable.h"

#include <algorithm>
#include <limits>

namespace brumbix {

void RefitData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_RefitStatus = ExtendJsonData::GetEnum<ERefitStatus>(jsonData, "RefitStatus");
    m_Current = ExtendJsonData::GetInt(jsonData, "Current");
}

void RefitData::InitTableData() {
    m_Table = GameEntry::Table().Remould().Item(Id());
}

void RefitData::ClearData() {
    SetId(0);
    m_RefitStatus = ERefitStatus::Lock;
    m_Current = 0;
    m_Table = nullptr;
}

void RefitData::WriteData(JsonData& jsonData) const {
    jsonData["RefitStatus"] = m_RefitStatus;
    jsonData["Current"] = m_Current;
}

std::int32_t RefitData::GetRoleId() const {
    return m_Table != nullptr ? m_Table->RoleId() : 0;
}

std::int32_t RefitData::GetPartId() const {
    return m_Table != nullptr ? m_Table->PartId() : 0;
}

std::int32_t RefitData::GetName() const {
    return m_Table != nullptr ? m_Table->Name() : 0;
}

std::int32_t RefitData::GetName2() const {
    return m_Table != nullptr ? m_Table->Name2() : 0;
}

// At least 1, so a refit always takes a purchase to own and GetProgress has a valid divisor.
std::int32_t RefitData::GetNeedCount() const {
    return m_Table != nullptr ? std::max(1, m_Table->NeedCount()) : 1;
}

// Not capped at 1: four bought of three needed gives about 1.33.
float RefitData::GetProgress() const {
    // A need count of 0 reads as 1, as everywhere else, rather than dividing by 0.
    return m_Table != nullptr ? static_cast<float>(m_Current) / static_cast<float>(GetNeedCount()) : 0.0f;
}

// The row's value whatever the status, so a caller that wants fitted refits alone must check the
// status itself.
double RefitData::GetProduce() const {
    return m_Table != nullptr ? static_cast<double>(m_Table->Procedure()) : 0.0;
}

// With three needed, the third purchase moves the refit to Unload, owned but not fitted. The count
// stops at the 32-bit maximum instead of overflowing.
void RefitData::AddBuyCount() {
    if (m_Current < std::numeric_limits<std::int32_t>::max()) {
        ++m_Current;
    }
    if (m_Current >= GetNeedCount()) {
        m_RefitStatus = ERefitStatus::Unload;
        GameEntry::Event().FireNow(ObjectRef(this), UIEvent::RefitStatus, Id());
    }
    GameEntry::Event().FireNow(ObjectRef(this), UIEvent::RefitBuyCount, Id());
    Save();
}

// Takes the status as given, without comparing it with the purchase count; setting the same status
// again still fires and saves.
void RefitData::RefreshRefitStatus(ERefitStatus status) {
    m_RefitStatus = status;
    GameEntry::Event().FireNow(ObjectRef(this), UIEvent::RefitStatus, Id());
    Save();
}

void RefitData::Save() {
    if (RefitModel* model = GameEntry::Model().GetModel<RefitModel>()) {
        model->SaveData(this);
    }
}

} // namespace brumbix
