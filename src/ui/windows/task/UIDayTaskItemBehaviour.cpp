/*
 * Draws one task row and turns its clicks into window changes or events. Show stores the task in
 * data and paints the texts, progress, buttons and icon from it; OnClick later acts on that same
 * stored task. Claims are not carried out here: the row fires an event and repaints when
 * RefreshDayTask arrives, which it hears between OnActivate and OnDeactivate. OnRefresh may also
 * swap data for the next task of an achievement chain. While data is null, clicks and refreshes do
 * nothing.
 */
#include "ui/windows/task/UIDayTaskItemBehaviour.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/task/RewardType.h"
#include "game/state/daytask/DayTaskData.h"
#include "game/state/daytask/DayTaskModel.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/TaskTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "platform/advert/TopScenario.h"
#include "ui/main/window/UIInfo.h"
#include "ui/windows/daily/ItemIcon.h"

#include <string>
#include <typeinfo>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIDayTaskItemBehaviour);

namespace {

constexpr std::int32_t kTypeVideo = 1;
constexpr std::int32_t kTypeSpin = 4;
constexpr std::int32_t kTypeDouble = 6;
// The advert request's data id for a video watched from a task row.
constexpr int kAdvertDataId = -3;

// Matches by the address of the widget's game object. An unbound widget matches nothing, not even
// a null object.
template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

// These are the types that the go-to branch of OnClick handles. A type added here alone would show
// a go-to button whose click does nothing.
bool HasGoto(std::int32_t type) {
    return type == kTypeVideo || type == kTypeSpin || type == kTypeDouble;
}

} // namespace

// The table is built once, on the first call, and shared by all rows. Each number is a position
// within its own bridge list, so it must follow the order of the widgets in the prefab's bridge.
const WidgetTable<UIDayTaskItemBehaviour>& UIDayTaskItemBehaviour::Widgets() {
    using W = WidgetTable<UIDayTaskItemBehaviour>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIDayTaskItemBehaviour::m_NameText>(0),
        W::Bind<BridgeList::Texts, &UIDayTaskItemBehaviour::m_RewardText>(1),
        W::Bind<BridgeList::Texts, &UIDayTaskItemBehaviour::m_ProgressText>(2),
        W::Bind<BridgeList::Images, &UIDayTaskItemBehaviour::m_RewardImage>(0),
        W::Bind<BridgeList::Buttons, &UIDayTaskItemBehaviour::m_UnComplicatedBtn>(0),
        W::Bind<BridgeList::Buttons, &UIDayTaskItemBehaviour::m_GotoBtn>(1),
        W::Bind<BridgeList::Buttons, &UIDayTaskItemBehaviour::m_GetBtn>(2),
        W::Bind<BridgeList::Buttons, &UIDayTaskItemBehaviour::m_VideoBtn>(3),
        W::Bind<BridgeList::Sliders, &UIDayTaskItemBehaviour::m_ProgressSlider>(0),
        W::Bind<BridgeList::ChildObjects, &UIDayTaskItemBehaviour::m_RewardObj>(0),
    };
    return table;
}

void UIDayTaskItemBehaviour::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIDayTaskItemBehaviour::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIDayTaskItemBehaviour::OnActivate() {
    GameEntry::Event().Subscribe(UIEvent::RefreshDayTask,
                                 EventHandler::Of<&UIDayTaskItemBehaviour::OnRefresh>(this));
}

// Must name the same event and handler as OnActivate, or the subscription would outlive the row's
// active time.
void UIDayTaskItemBehaviour::OnDeactivate() {
    GameEntry::Event().Unsubscribe(UIEvent::RefreshDayTask,
                                   EventHandler::Of<&UIDayTaskItemBehaviour::OnRefresh>(this));
}

// Registers the video button under kClassName, the same key OnClick passes to IsGuiding. It needs
// the widgets bound first, since an unbound button registers nothing.
void UIDayTaskItemBehaviour::RegisterGuide() {
    if (GuideModel* guide = GameEntry::Model().GetModel<GuideModel>(); guide != nullptr && m_VideoBtn) {
        guide->RegisterGuide(kClassName, &m_VideoBtn->GetGameObject());
    }
}

void UIDayTaskItemBehaviour::Show(DayTaskData* task) {
    // Stored before the checks, so Show(nullptr) detaches the row from its old task even though
    // the old texts stay on screen.
    data = task;
    const Tab_Task* row = task != nullptr ? task->TableData() : nullptr;
    if (row == nullptr) {
        return;
    }
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(m_NameText.Get(), language.GetString(row->Name()));
    const ItemInfo* reward = GameEntry::Table().Task().GetReward(task->Id());
    if (reward == nullptr) {
        return;
    }
    Utility::VexelAPI::SetText(m_RewardText.Get(), language.GetString(1, reward->ItemCount()));
    // GetRealProgress returns the progress to display and fills target. Progress 3 of 4 gives a
    // slider value of 0.75 and the text "3/4"; a target of 0 gives 0.0 instead of a division by
    // zero.
    std::int32_t target = 0;
    const std::int32_t shown = task->GetRealProgress(target);
    Utility::VexelAPI::SetSlider(m_ProgressSlider.Get(),
                                 target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 0.0f);
    Utility::VexelAPI::SetText(m_ProgressText.Get(), std::to_string(shown) + "/" + std::to_string(target));
    // At most one of the three controls is shown. Complete shows the claim group; UnComplete shows
    // the go-to button for types 1, 4 and 6 and the plain button for others, so type 2 gets the
    // plain one. Any other status, such as Rewarded, hides all three.
    const DayTaskData::Status status = task->GetStatus();
    const bool open = status == DayTaskData::Status::UnComplete;
    Utility::HostkitAPI::SetActive(m_RewardObj.Get(), status == DayTaskData::Status::Complete);
    Utility::HostkitAPI::SetActive(m_UnComplicatedBtn.Get(), open && !HasGoto(row->Type()));
    Utility::HostkitAPI::SetActive(m_GotoBtn.Get(), open && HasGoto(row->Type()));
    // Contains is asked first, so an unknown item id takes the logged path below instead of a
    // lookup.
    const Tab_Item* item = GameEntry::Table().Item().Contains(reward->ItemId())
                               ? GameEntry::Table().Item().Item(reward->ItemId())
                               : nullptr;
    // The icon comes last, so a missing item leaves the rest of the row, buttons included, already
    // up to date.
    if (item == nullptr) {
        GameEntry::Logger().Error("未在物品表中找到 ：{0}", reward->ItemId());
        return;
    }
    SetItemIcon(m_RewardImage.Get(), item->Icon(), false);
}

void UIDayTaskItemBehaviour::OnClick(host::GameObject* clicked) {
    // The plain button is swallowed here, as an unfinished task of that kind has nowhere to go.
    if (data == nullptr || Is(m_UnComplicatedBtn, clicked)) {
        return;
    }
    EventManager& events = GameEntry::Event();
    if (Is(m_GotoBtn, clicked)) {
        const Tab_Task* row = data->TableData();
        // A missing table row becomes type 0, which matches none of the branches below, so the
        // click is ignored.
        const std::int32_t type = row != nullptr ? row->Type() : 0;
        if (type == kTypeDouble || type == kTypeSpin) {
            // The task window is closed before the double or spin window opens.
            GameEntry::UI().CloseWindow(UIInfo::UIDayTaskWindow);
            GameEntry::UI().OpenWindow(type == kTypeDouble ? UIInfo::UIDoubleWindow : UIInfo::UISpinWindow);
        } else if (type == kTypeVideo) {
            events.Fire(this, EventID::PlayAdvertStart, kAdvertDataId,
                        std::string(TopScenario::EveryDayTask));
        }
    } else if (Is(m_GetBtn, clicked)) {
        events.Fire(this, UIEvent::ClickGetDayTaskReward, data->Id(), RewardType::Type_Common);
    } else if (Is(m_VideoBtn, clicked)) {
        // While the guide is at this row's step, the video button claims with Type_Guide; at other
        // times, or without a guide model, it claims with Type_Video.
        GuideModel* guide = GameEntry::Model().GetModel<GuideModel>();
        const bool guiding = guide != nullptr && guide->IsGuiding(kClassName);
        events.Fire(this, UIEvent::ClickGetDayTaskReward, data->Id(),
                    guiding ? RewardType::Type_Guide : RewardType::Type_Video);
    }
}

// Handles two forms of the event. One carrying an int names a single task, and rows holding other
// tasks ignore it; any other form repaints the row with its current task.
void UIDayTaskItemBehaviour::OnRefresh(ObjectRef, const GameEventArgs& e) {
    if (data == nullptr) {
        return;
    }
    // typeid asks for the exact type, which is what makes the static_cast below valid.
    if (typeid(e) == typeid(EventData<std::int32_t>)) {
        const std::int32_t id = static_cast<const EventData<std::int32_t>&>(e).Data;
        if (id != data->Id()) {
            return;
        }
        // An achievement row moves on to the next task of its chain, while other rows fall through
        // and repaint the same task.
        const Tab_Task* row = data->TableData();
        if (row != nullptr && row->Sort() == static_cast<int>(DayTaskData::TaskType::Achieve)) {
            DayTaskModel* tasks = GameEntry::Model().GetModel<DayTaskModel>();
            DayTaskData* next = tasks != nullptr ? tasks->GetNextAchieveTask(id) : nullptr;
            if (next == nullptr || next->GetStatus() == DayTaskData::Status::Rewarded) {
                // The chain is done: the row keeps what it shows and holds no task.
                data = nullptr;
                Utility::HostkitAPI::SetActive(m_RewardObj.Get(), false);
                return;
            }
            // Show also replaces data, so later clicks and refreshes use the next task's id.
            Show(next);
            return;
        }
    }
    Show(data);
}

} // namespace brumbix
