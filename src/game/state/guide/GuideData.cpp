/*
 * Runs one tutorial step from waiting through open to finished. Loading restores the two flags and
 * binds the table row, then RegisterTask either opens the step or sets a tracker on its unlock
 * condition. The tracker calls FinishTask or FinishRoleUnlock, which open the step, show its
 * target object and announce it. FinishGuide ends the step for good or arms it again, depending on
 * the row. The open flag links all of this: it stops a second registration and decides whether the
 * target is active.
 */
#include "game/state/guide/GuideData.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/UIEvent.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/role/RoleModel.h"
#include "game/state/table/GuideTable.h"
#include "game/state/table/TableItems.h"
#include "game/state/task/ETaskConditionType.h"
#include "game/state/task/TaskLogicModel.h"
#include "platform/facade/PlatformManager.h"

namespace brumbix {
namespace {

constexpr std::int32_t kRoleUnlockItem = 5;

bool IsShowPop() {
    const GuideModel* model = GameEntry::Model().GetModel<GuideModel>();
    // Without a guide model no popup is assumed, so the start event is still sent.
    return model != nullptr && model->IsShowPop();
}

} // namespace

void GuideData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_IsFinish = ExtendJsonData::GetBoolean(jsonData, "IsFinish");
    m_IsOpen = ExtendJsonData::GetBoolean(jsonData, "IsOpen");
}

void GuideData::InitTableData() {
    // A row already bound by InitTable is kept; otherwise it is looked up by the id that
    // UpdateData has set.
    if (m_GuideTable == nullptr) {
        m_GuideTable = GameEntry::Table().Guide().Item(Id());
    }
    if (m_GuideTable != nullptr && !m_GuideTable->Target().empty()) {
        const std::string& target = m_GuideTable->Target();
        // The part of the target before the first underscore names the interface: "Main_Button"
        // gives "Main". Without an underscore find returns npos and the whole target is taken.
        m_BaseUIName = target.substr(0, target.find('_'));
    }
    // Registration comes first because it may open the step at once, and the target object must
    // then follow the new flag.
    RegisterTask();
    RefreshGuideObjectActive(m_IsOpen);
}

void GuideData::ClearData() {
    // Only forgets the tracker: the model releases it while the modules still run.
    m_Tracker.Reset();
    SetId(0);
    m_IsFinish = false;
    m_IsOpen = false;
    Callback = nullptr;
    m_GuideTarget = nullptr;
    m_GuideTable = nullptr;
    m_BaseUIName.clear();
}

void GuideData::WriteData(JsonData& jsonData) const {
    JsonFieldWriter out(jsonData);
    WriteFields(out);
}

void GuideData::RegisterTask() {
    // A finished step never waits again, and an open one has already met its condition.
    if (m_IsFinish || m_IsOpen) {
        return;
    }
    const std::string unlock = m_GuideTable != nullptr ? m_GuideTable->UnlockItem() : std::string();
    ItemList items;
    // Both an empty text and "0" mean that the step has no unlock condition.
    if (!unlock.empty() && unlock != "0") {
        items = ReadItemList(unlock, GameEntry::Table().Guide().GetTableName(), Id());
    }
    if (items.empty()) {
        // With nothing to wait for, the step opens silently: no event is sent and nothing is saved
        // here.
        m_IsOpen = true;
        return;
    }
    // A step re-armed after finishing watches with one tracker, not one more each time.
    m_Tracker.Release();
    TaskLogicModel* tasks = GameEntry::Model().GetModel<TaskLogicModel>();
    if (tasks == nullptr) {
        return;
    }
    // A single condition on this item gets a role-unlock tracker, which can also close the step
    // again; any other list goes to the general tracker below, which only opens it.
    if (items.size() == 1 && items.front()->ItemId() == kRoleUnlockItem) {
        if (TaskLogicData* tracker = tasks->GetTask(ETaskConditionType::RoleUnlock)) {
            m_Tracker = TaskHandle(tracker);
            // The callback captures this, so the tracker has to be released or replaced before the
            // record goes away.
            tracker->Init(0, items.front()->ItemId(), static_cast<double>(items.front()->ItemCount()),
                          [this](std::int32_t count) { FinishRoleUnlock(count); });
        }
    } else {
        m_Tracker.Start(ETaskConditionType::AnyTaskLogic, Id(), items, nullptr, nullptr,
                        [this](std::int32_t taskId) { FinishTask(taskId); });
    }
}

void GuideData::FinishTask(std::int32_t taskId) {
    (void)taskId;
    m_IsOpen = true;
    RefreshGuideObjectActive(true);
    if (!IsShowPop()) {
        // The flag and the target are set before this, so listeners called by FireNow find the
        // step open. A popup on screen suppresses only the event; the step is open and saved
        // either way.
        GameEntry::Event().FireNow(ObjectRef(this), UIEvent::GuideStart);
    }
    Save();
}

void GuideData::FinishRoleUnlock(std::int32_t count) {
    // A count of 0 or less means the condition does not hold, which closes an open step; a
    // positive count opens it.
    if (count <= 0) {
        // The tracker reports again and again; only a step that was open closes, else every report would
        // end whatever weak step shows meanwhile.
        if (!m_IsOpen) {
            return;
        }
        m_IsOpen = false;
        GameEntry::Event().Fire(ObjectRef(this), UIEvent::GuideCloseUI);
    } else {
        // Each positive report passes here, so a step that is already open is announced and saved
        // again.
        m_IsOpen = true;
        RefreshGuideObjectActive(true);
        if (!IsShowPop()) {
            GameEntry::Event().Fire(ObjectRef(this), UIEvent::GuideStart);
        }
    }
    Save();
}

void GuideData::FinishGuide() {
    if (m_GuideTable == nullptr) {
        return;
    }
    ModelManager& models = GameEntry::Model();
    if (m_GuideTable->SingleTrigger()) {
        // With this flag set, RegisterTask returns at once for this step, also after the next
        // load.
        m_IsFinish = true;
    } else {
        // Must be cleared before RegisterTask below, which ignores an open step. A repeatable step
        // without an unlock condition is open again as soon as that call returns.
        m_IsOpen = false;
        if (RoleModel* roles = models.GetModel<RoleModel>()) {
            roles->FinishGuide();
        }
        RegisterTask();
    }
    if (Callback) {
        // The group may move on; keep the callback alive while it runs.
        const std::function<void()> callback = Callback;
        callback();
    }
    // Only the row marked as the end of the tutorial sets the account's guide flag; it is reached
    // for single and repeatable steps alike.
    if (m_GuideTable->FinishEvent() == kFinishTutorial) {
        if (AccountModel* account = models.GetModel<AccountModel>()) {
            account->UpdateGuide(true);
        }
    }
    // Comes after the re-arming and the callback, so the saved flags include what those changed.
    Save();
    SendFinishEvent();
}

void GuideData::SendFinishEvent() const {
    PlatformManager& platform = PlatformManager::GetInstance();
    // Only these five step ids are reported; finishing any other step sends nothing. A repeatable
    // step among them is reported each time it finishes.
    switch (Id()) {
    case 3:
        platform.LogEventGuideFinishTrain();
        break;
    case 4:
        platform.LogEventGuideFinishStart();
        break;
    case 6:
        platform.LogEventGuideFinishDoubleQuicken();
        break;
    case 10:
        platform.LogEventGuideFinishSkillLevelUp();
        break;
    case 12:
        platform.LogEventGuideFinishSingleQuicken();
        break;
    default:
        break;
    }
}

void GuideData::RefreshGuideObjectActive(bool value) {
    host::GameObject* target = m_GuideTarget.Get();
    // Only rows with a ShowStyle above 1 control their target; for the others its active state is
    // left alone. The target may also be absent, as a step can open before its object is
    // registered.
    if (m_GuideTable != nullptr && m_GuideTable->ShowStyle() > 1 && target != nullptr) {
        target->SetActive(value);
    }
}

void GuideData::RegisterGuideObject(host::GameObject* target) {
    m_GuideTarget = target;
    // Brings an object that arrives late into line with the step: shown if it is already open,
    // hidden if it still waits.
    RefreshGuideObjectActive(m_IsOpen);
}

void GuideData::InitTable(const Tab_Guide* row) {
    // Binds the row directly and takes the id from it, so a later InitTableData skips its lookup;
    // a null row gives id 0.
    m_GuideTable = row;
    SetId(row != nullptr ? row->Id() : 0);
}

std::int32_t GuideData::GetSort() const {
    return m_GuideTable != nullptr ? m_GuideTable->Sort() : 0;
}

std::int32_t GuideData::GetGuideType() const {
    return m_GuideTable != nullptr ? m_GuideTable->GuideType() : 0;
}

std::int32_t GuideData::GetUINormal() const {
    return m_GuideTable != nullptr ? m_GuideTable->UINormal() : 0;
}

std::int32_t GuideData::GetGuideStyle() const {
    return m_GuideTable != nullptr ? m_GuideTable->ShowStyle() : 0;
}

std::int32_t GuideData::GetGuideHandPosition() const {
    return m_GuideTable != nullptr ? m_GuideTable->HandPosition() : 0;
}

std::int32_t GuideData::GetOffsetX() const {
    return m_GuideTable != nullptr ? m_GuideTable->Offset() : 0;
}

std::int32_t GuideData::FinishEvent() const {
    return m_GuideTable != nullptr ? m_GuideTable->FinishEvent() : 0;
}

bool GuideData::GetNextStep() const {
    return m_GuideTable != nullptr && m_GuideTable->NextStep();
}

bool GuideData::SingleTrigger() const {
    return m_GuideTable != nullptr && m_GuideTable->SingleTrigger();
}

std::string GuideData::GetGuideKey() const {
    // Returns the whole target, not just the interface name that InitTableData cuts from it.
    return m_GuideTable != nullptr ? m_GuideTable->Target() : std::string();
}

std::int32_t GuideData::GetGuideText() const {
    // Without a row the text id is 1, unlike the other getters, which fall back to 0.
    return m_GuideTable != nullptr ? m_GuideTable->TextGuide() : 1;
}

void GuideData::Save() {
    if (GuideModel* model = GameEntry::Model().GetModel<GuideModel>()) {
        model->SaveData(this);
    }
}

} // namespace brumbix
