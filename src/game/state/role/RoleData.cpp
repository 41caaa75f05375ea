/*
 * Turns a saved role record and its table row into live state, and sends changes back out. Loading
 * takes two steps: the saved fields are read, then the row is bound and progress, lock state and
 * shown tips are derived from them. Later, bought levels move the progress, which drives reports,
 * tips and the refresh event, while a task tracker takes a waiting role from Expect to Lock.
 * Tracker and tip timers are tied to this object, so RoleModel has to end them before the record
 * is cleared.
 */
#include "game/state/role/RoleData.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/item/ExtendsBasetype.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/item/EItemType.h"
#include "game/state/role/RoleModel.h"
#include "game/state/services/IStateServices.h"
#include "game/state/services/StateReports.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/RoleTable.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fmt/format.h>

namespace brumbix {

namespace {

// These are row ids in the Define table, not the values themselves.
constexpr std::int32_t kDefineFirstRole = 1;
constexpr std::int32_t kDefinePreviousRolePercent = 47;
constexpr std::int32_t kTextRoleProgressTip = 410116;
constexpr std::uint32_t kTipDelayMs = 1000;

// The progress tips by index: their threshold and the scene step whose speed gain they announce.
constexpr std::array<float, 3> kTipProgress = {0.3f, 0.7f, 1.0f};
// Each value must equal the Id of a scene step that RoleModel::OnInit builds; for any other value
// GetSceneSpeed answers 1 and the tip would announce a gain of 0%.
constexpr std::array<int, 3> kTipStep = {30, 70, 100};

// A gain in percent as the tip shows it: at most two decimals, no trailing zeros.
std::string FormatGain(float percent) {
    const double rounded = std::round(static_cast<double>(percent) * 100.0) / 100.0;
    std::string text = fmt::format("{:.2f}", rounded);
    // The loop stops at the decimal point, so 100.00 becomes 100 and keeps its own zeros, while
    // 25.50 becomes 25.5.
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative gain rounds to -0.00 and is stripped to -0, which is shown as plain 0.
    return text == "-0" ? "0" : text;
}

} // namespace

void RoleData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_CurrentLevel = ExtendJsonData::GetInt(jsonData, "CurrentLevel");
    m_MaxLevel = ExtendJsonData::GetInt(jsonData, "MaxLevel");
    m_LockType = ExtendJsonData::GetEnum<ELockType>(jsonData, "LockType");
    m_QualityLevel = ExtendJsonData::GetEnum<EQualityLevel>(jsonData, "QualityLevel");
    m_SystemList = ExtendJsonData::GetList<std::int32_t>(jsonData, "SystemList");
    m_FinishList = ExtendJsonData::GetList<std::int32_t>(jsonData, "FinishList");
    m_IsGuide = ExtendJsonData::GetBoolean(jsonData, "IsGuide");
}

// The keys have to match those UpdateData reads. Progress, unlock items and shown tips are not
// written, because InitTableData works them out again.
void RoleData::WriteData(JsonData& jsonData) const {
    jsonData["CurrentLevel"] = m_CurrentLevel;
    jsonData["MaxLevel"] = m_MaxLevel;
    jsonData["LockType"] = static_cast<int>(m_LockType);
    jsonData["QualityLevel"] = static_cast<int>(m_QualityLevel);
    jsonData["SystemList"] = m_SystemList;
    jsonData["FinishList"] = m_FinishList;
    jsonData["IsGuide"] = m_IsGuide;
}

// Needs the id, levels and lock state in place first: the id selects the row, and the tips are
// derived from the progress computed just before.
void RoleData::InitTableData() {
    m_Row = GameEntry::Table().Role().Item(Id());
    RefreshProgress();
    RegisterUnlock();
    SetTipsFromProgress();
}

void RoleData::ClearData() {
    // Only forgets the tracker and the tip timer: the role model ends both while the modules still run.
    m_Tracker.Reset();
    SetId(0);
    m_CurrentLevel = 0;
    m_MaxLevel = 0;
    m_LockType = ELockType::None;
    m_QualityLevel = EQualityLevel::None;
    m_SystemList.clear();
    m_FinishList.clear();
    m_IsGuide = false;
    m_Progress = 0.0f;
    m_UnlockItems.clear();
    m_Row = nullptr;
    m_TipShown.fill(false);
}

// NoUsed is only a starting state: RoleModel::RegisterUnlock includes it, and that call gives an
// open role its real state. The huge maximum keeps IsFullLevel false at level 0.
void RoleData::InitPlaceholder(const Tab_Role* row) {
    m_Row = row;
    SetId(row != nullptr ? row->Id() : 0);
    m_CurrentLevel = 0;
    m_Progress = 0.0f;
    m_MaxLevel = kPlaceholderMaxLevel;
    m_LockType = ELockType::NoUsed;
}

void RoleData::RefreshProgress() {
    // A maximum of zero or less counts as fully built, which also avoids dividing by zero.
    m_Progress = m_MaxLevel <= 0 ? 1.0f : static_cast<float>(m_CurrentLevel) / static_cast<float>(m_MaxLevel);
}

void RoleData::RegisterUnlock() {
    if (m_Row == nullptr) {
        return;
    }
    if (m_Row->Open() == 0) {
        m_LockType = ELockType::NoUsed;
        m_Tracker.Release();
        return;
    }
    const std::string& price = m_Row->UnlockItems();
    // An empty price or 0 means the role is free, so it is unlocked at once and no condition is
    // tracked.
    if (price.empty() || price == "0") {
        m_LockType = ELockType::UnLock;
        m_Tracker.Release();
        return;
    }
    if (m_LockType == ELockType::None || m_LockType == ELockType::UnLock) {
        // A created role waits for nothing.
        m_Tracker.Release();
        return;
    }
    // Set before the price is parsed, so a role with an unreadable price stays in Expect with no
    // items: no tracker starts and IsCanUnlock answers false.
    m_LockType = ELockType::Expect;
    try {
        m_UnlockItems = ExtendsBasetype::ToItemList(price);
    } catch (const std::exception& e) {
        m_UnlockItems.clear();
        GameEntry::Logger().Error("Role {0} has a price that cannot be read: {1}", Id(), e.what());
    }
    if (!m_FinishList.empty() || m_UnlockItems.empty() || m_Tracker.IsLive()) {
        return;
    }
    // The tracker is given the address of m_FinishList, and its callbacks capture this, so the
    // record must stay alive and in place until the tracker is released.
    m_Tracker.Start(
        ETaskConditionType::UnlockRoleLogic, Id(), m_UnlockItems, &m_FinishList,
        [this](std::int32_t id) { OnRoleUnlockProgress(id); }, [this](std::int32_t id) { OnRoleUnlock(id); });
}

// Thresholds already reached count as shown, so a role loaded at 45% does not announce its 30% tip
// again.
void RoleData::SetTipsFromProgress() {
    for (std::size_t i = 0; i < m_TipShown.size(); ++i) {
        m_TipShown[i] = m_Progress >= kTipProgress[i];
    }
}

// The level is capped before progress is computed, so with a positive maximum the progress cannot
// exceed 1. Save comes last and stores the new level.
void RoleData::AddLevel(std::int32_t count) {
    const std::int32_t old = m_CurrentLevel;
    m_CurrentLevel = std::min(Saturate::AddInt32(old, count), m_MaxLevel);
    if (m_MaxLevel <= 0) {
        m_Progress = 1.0f;
    } else {
        RefreshProgress();
        // The tenth the old level was in; out of 0..10 (bad saved levels) nothing is reported.
        const float tenth = static_cast<float>(old) / static_cast<float>(m_MaxLevel) * 10.0f;
        if (tenth >= 0.0f && tenth < 11.0f) {
            const auto step = static_cast<std::int32_t>(tenth);
            // Going from level 25 of 100, the old tenth is 2.5 and the step 2, so reaching 100 * 3
            // / 10 = 30 reports index 3. The product is 64-bit because a large maximum times ten
            // does not fit in 32 bits.
            if (static_cast<std::int64_t>(m_MaxLevel) * (step + 1) / 10 <= m_CurrentLevel) {
                StateReports::PackCar(step + 1, Id());
            }
        }
    }
    ShowProgressTip();
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshRoleLevel, Id());
    Save();
}

void RoleData::ShowProgressTip() {
    // Runs from the highest threshold down and returns after one tip, so a single purchase queues
    // at most one toast.
    for (int i = static_cast<int>(m_TipShown.size()) - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        if (m_Progress < kTipProgress[index]) {
            continue;
        }
        if (m_TipShown[index]) {
            continue;
        }
        m_TipShown[index] = true;
        RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
        // Speed is a factor where 1 means no gain: 1.25 is shown as 25%.
        const float speed = roles != nullptr ? roles->GetSceneSpeed(kTipStep[index]) : 1.0f;
        const Language_TableLoader& language = GameEntry::Table().Language();
        std::string text = language.GetString(kTextRoleProgressTip, language.GetString(GetRoleName()),
                                              FormatGain((speed - 1.0f) * 100.0f) + "%");
        // The closure owns the text and does not touch the role. The role is the timer's owner,
        // which is how RoleModel finds and removes a pending tip.
        GameEntry::Timer().AddTimer(ObjectRef(this), kTipDelayMs, [text = std::move(text)]() {
            if (IStateServices* services = IStateServices::Current()) {
                services->ShowToast(text);
            }
        });
        return;
    }
}

// One affordable item is enough; the others are not required. The item list is filled by
// RegisterUnlock, so before that call it is empty and the answer is false.
bool RoleData::IsCanUnlock() const {
    if (m_Row != nullptr && m_Row->Open() == 0) {
        return false;
    }
    AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    if (account == nullptr || account->GetAccountData() == nullptr) {
        return false;
    }
    for (const Pooled<ItemInfo>& item : m_UnlockItems) {
        if (item->ItemId() == kItemIdCoin &&
            account->GetCurrentCoin() >= static_cast<double>(item->ItemCount())) {
            return true;
        }
        if (item->ItemId() == kItemIdDiamond && account->GetCurrentDiamond() >= item->ItemCount()) {
            return true;
        }
    }
    return false;
}

bool RoleData::CheckPreProgress() const {
    TableManager& tables = GameEntry::Table();
    if (Id() == tables.Define().GetInt(kDefineFirstRole) || m_Row == nullptr) {
        return false;
    }
    RoleModel* roles = GameEntry::Model().GetModel<RoleModel>();
    // Neighbours are found by Sort value, not by id: a role with Sort 4 looks for the one with
    // Sort 3.
    const RoleData* previous =
        roles != nullptr ? roles->Get(tables.Role().GetRoleId(m_Row->Sort() - 1)) : nullptr;
    // The comparison is strict: if the table asks for 50, a previous role at exactly 50% does not
    // pass.
    return previous != nullptr && previous->GetProgress() * 100.0f >
                                      static_cast<float>(tables.Define().GetInt(kDefinePreviousRolePercent));
}

void RoleData::FinishGuide() {
    m_IsGuide = true;
    Save();
}

std::string RoleData::GetHeadImage() const {
    return m_Row != nullptr ? m_Row->ImagePath() : std::string();
}

std::string RoleData::GetRoleModelName() const {
    return m_Row != nullptr ? m_Row->ModelPath() : std::string();
}

std::int32_t RoleData::GetRoleName() const {
    return m_Row != nullptr ? m_Row->Name() : 0;
}

std::int32_t RoleData::GetRoleName2() const {
    return m_Row != nullptr ? m_Row->Name2() : 0;
}

// An id already in the list is ignored, so a repeated callback neither adds a duplicate nor saves
// again.
void RoleData::OnRoleUnlockProgress(std::int32_t id) {
    if (std::find(m_FinishList.begin(), m_FinishList.end(), id) != m_FinishList.end()) {
        return;
    }
    m_FinishList.push_back(id);
    Save();
}

void RoleData::OnRoleUnlock(std::int32_t) {
    // Relies on the numeric order of ELockType: None, UnLock and Lock lie below Expect and are
    // left alone, so a late callback cannot lock a created role again.
    if (m_LockType < ELockType::Expect) {
        return;
    }
    m_LockType = ELockType::Lock;
    GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshRoleLockStatus, Id());
    Save();
}

void RoleData::Save() {
    if (RoleModel* model = GameEntry::Model().GetModel<RoleModel>()) {
        model->SaveData(this);
    }
}

} // namespace brumbix
