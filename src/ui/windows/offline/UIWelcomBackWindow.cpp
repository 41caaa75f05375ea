/*
 * Fills the offline reward window, holds its video button back while no rewarded video is ready,
 * and turns clicks into claim events. OnOpen works out the three coin amounts once into m_Rewards,
 * and both the texts and the later coin flights read them from there. A plain or diamond claim
 * fires its event, closes the window and flies the coins within one click. A video claim fires its
 * event and remembers the button pressed; the window then stays open until OnPlayAdFinish receives
 * a finished advert that belongs to OffLineControl. The countdown and its timer id are shared by
 * OnOpen, Tick, LockVideo and OnDeactivate.
 */
#include "ui/windows/offline/UIWelcomBackWindow.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/offline/OffLineControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/offline/OffLineModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/CivilTime.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "platform/advert/AD.h"
#include "ui/main/dialog/UIManagerExtend.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <typeinfo>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIWelcomBackWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    // Matches by object address. An unbound widget matches nothing, so a null click can't be taken
    // for a missing button.
    return widget && &widget->GetGameObject() == object;
}

host::GameObject* ChildOf(const host::GameObject* object, std::size_t index) {
    // Null passes straight through, which lets PartsOf ask for a child of a child without checking
    // each level.
    return object != nullptr ? object->GetChild(index) : nullptr;
}

void SetShown(host::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// The price object and the loading object under the video button, and the countdown on the latter.
struct VideoParts {
    host::GameObject* Price = nullptr;
    host::GameObject* Loading = nullptr;
    host::Text* Countdown = nullptr;
};

// Finds the parts by position, not by name: child 0 of the button is the price, child 1 the
// loading object, and child 1 of that carries the countdown text. Reordering these children in the
// layout breaks the lookup. Parts that aren't found stay null, and the callers check for that.
VideoParts PartsOf(const host::Button* button) {
    VideoParts parts;
    const host::GameObject* object = button != nullptr ? &button->GetGameObject() : nullptr;
    parts.Price = ChildOf(object, 0);
    parts.Loading = ChildOf(object, 1);
    if (host::GameObject* text = ChildOf(parts.Loading, 1)) {
        parts.Countdown = text->GetComponent<host::Text>();
    }
    return parts;
}

} // namespace

const WidgetTable<UIWelcomBackWindow>& UIWelcomBackWindow::Widgets() {
    using W = WidgetTable<UIWelcomBackWindow>;
    // Built on the first call and shared by all instances. Each number is a position in the
    // bridge's list of that kind, so it must follow the order in which the layout lists its
    // widgets.
    static const W table{
        W::Bind<BridgeList::Texts, &UIWelcomBackWindow::m_TimeMaxText>(0),
        W::Bind<BridgeList::Texts, &UIWelcomBackWindow::m_RateMaxText>(1),
        W::Bind<BridgeList::Texts, &UIWelcomBackWindow::m_ResultNumText>(2),
        W::Bind<BridgeList::Texts, &UIWelcomBackWindow::m_LeftText>(3),
        W::Bind<BridgeList::Texts, &UIWelcomBackWindow::m_RightText>(4),
        W::Bind<BridgeList::Texts, &UIWelcomBackWindow::m_CostText>(5),
        W::Bind<BridgeList::Texts, &UIWelcomBackWindow::m_LeftTimeText>(6),
        W::Bind<BridgeList::Buttons, &UIWelcomBackWindow::m_CloseBtn>(0),
        W::Bind<BridgeList::Buttons, &UIWelcomBackWindow::m_LeftBtn>(1),
        W::Bind<BridgeList::Buttons, &UIWelcomBackWindow::m_RightBtn>(2),
        W::Bind<BridgeList::Buttons, &UIWelcomBackWindow::m_MaskBtn>(3),
        W::Bind<BridgeList::Buttons, &UIWelcomBackWindow::m_VideoBtn>(4),
        W::Bind<BridgeList::Buttons, &UIWelcomBackWindow::m_OkBtn>(5),
    };
    return table;
}

std::string UIWelcomBackWindow::GetFormatNum(std::uint64_t value) {
    // The double holds whole numbers exactly up to 2^53; larger amounts may be rounded in the
    // text, while m_Rewards keeps the exact integer.
    return Utility::Common::FormatNumber(static_cast<double>(value));
}

void UIWelcomBackWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIWelcomBackWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIWelcomBackWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    ModelManager& models = GameEntry::Model();
    OffLineModel* offLine = models.GetModel<OffLineModel>();
    const GameModel* game = models.GetModel<GameModel>();
    // Kept in the member because OnClick compares the player's diamonds with this same value, so
    // the price shown is the price checked.
    cost_diamond = GameEntry::Table().Define().GetUInt64(OffLineControl::kDefineDiamondCost);
    Utility::VexelAPI::SetText(m_CostText.Get(), std::to_string(cost_diamond));
    const std::uint64_t speed = game != nullptr ? game->CoinProduceSpeed() : 0;
    // Stores the amount and returns its text in one step, so the two can't differ. The enum value
    // is the array index, so each reward type passed here must be below 3. Without a model the
    // amount is 0.
    const auto reward = [&](OffLineModel::RewardType type) {
        const std::uint64_t coins = offLine != nullptr ? offLine->GetRewardNum(speed, type) : 0;
        m_Rewards[static_cast<std::size_t>(type)] = coins;
        return GetFormatNum(coins);
    };
    Utility::VexelAPI::SetText(m_ResultNumText.Get(), reward(OffLineModel::RewardType::Default));
    Utility::VexelAPI::SetText(m_LeftText.Get(), reward(OffLineModel::RewardType::Video));
    Utility::VexelAPI::SetText(m_RightText.Get(), reward(OffLineModel::RewardType::Diamond));
    const float rate = offLine != nullptr ? offLine->GetMax_OffLineRate() : 0.0f;
    Utility::VexelAPI::SetText(m_RateMaxText.Get(), fmt::format("{}%", rate));
    const std::uint32_t maxSeconds = offLine != nullptr ? offLine->GetMax_OffLineTime() : 0;
    Utility::VexelAPI::SetText(m_TimeMaxText.Get(), Utility::Common::FormatTime(maxSeconds));
    // Ticks become whole seconds here, then hours, minutes and seconds: 3725 s gives 1, 62 % 60 =
    // 2 and 5. Hours aren't wrapped into days, so 90000 s gives 25 hours.
    const std::int64_t away = (offLine != nullptr ? offLine->GetOffLineSpan() : 0) / host::kTicksPerSecond;
    Utility::VexelAPI::SetText(
        m_LeftTimeText.Get(),
        GameEntry::Table().Language().GetString(kTextTimeAway, std::to_string(away / 3600),
                                                std::to_string(away / 60 % 60), std::to_string(away % 60)));
    // A timer left from an earlier opening has to go before m_TimerId is overwritten below, or its
    // id would be lost and it could no longer be removed.
    StopTimer();
    m_Countdown = 0;
    if (AD::IsRewardReady()) {
        LockVideo(false);
        return;
    }
    // Set before LockVideo, which writes this number on the button; the player sees 3 at once and
    // not only after the first tick.
    m_Countdown = kLockSeconds;
    LockVideo(true);
    m_TimerId = GameEntry::Timer().AddTimer(this, 1000, 0, [this] { Tick(); });
}

void UIWelcomBackWindow::Tick() {
    // Without a ready video the text runs 3, 2, 1, and the third tick unlocks the button anyway. A
    // video that becomes ready earlier ends the wait at the next tick.
    --m_Countdown;
    if (m_Countdown <= 0 || AD::IsRewardReady()) {
        // Zeroed even when a video cut the wait short, because VideoLocked reports a wait for as
        // long as this is above 0.
        m_Countdown = 0;
        StopTimer();
        LockVideo(false);
        return;
    }
    if (host::Text* text = PartsOf(m_VideoBtn.Get()).Countdown) {
        text->SetText(std::to_string(m_Countdown));
    }
}

void UIWelcomBackWindow::StopTimer() {
    // The sentinel makes a repeated call do nothing, so OnOpen, Tick and OnDeactivate can each
    // call this without knowing whether a timer runs.
    if (m_TimerId != kNoTimer) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = kNoTimer;
    }
}

void UIWelcomBackWindow::LockVideo(bool locked) {
    host::Button* button = m_VideoBtn.Get();
    if (button == nullptr) {
        return;
    }
    // The tint is optional: a button without an image is still locked and still swaps its price
    // and loading objects.
    if (auto* image = button->GetGameObject().GetComponent<host::Image>()) {
        image->SetColor(locked ? host::Color{0.5f, 0.5f, 0.5f, 1.0f} : host::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    button->SetInteractable(!locked);
    const VideoParts parts = PartsOf(button);
    SetShown(parts.Price, !locked);
    SetShown(parts.Loading, locked);
    // The number is written only when locking; Tick writes the later ones itself.
    if (locked && parts.Countdown != nullptr) {
        parts.Countdown->SetText(std::to_string(m_Countdown));
    }
}

void UIWelcomBackWindow::OnActivate() {
    GameEntry::Event().Subscribe(EventID::PlayAdvertFinish,
                                 EventHandler::Of<&UIWelcomBackWindow::OnPlayAdFinish>(this));
}

void UIWelcomBackWindow::OnDeactivate() {
    // Must name the same method and object as the subscription in OnActivate, since that pair
    // identifies the handler.
    GameEntry::Event().Unsubscribe(EventID::PlayAdvertFinish,
                                   EventHandler::Of<&UIWelcomBackWindow::OnPlayAdFinish>(this));
    // The timer's callback holds a bare pointer to this window, so it is removed here and doesn't
    // keep ticking on an inactive window.
    StopTimer();
    m_Countdown = 0;
}

void UIWelcomBackWindow::Claim(int type) {
    // The payload is the enum type, not an int, so a listener that checks the event's exact type
    // has to expect OffLineModel::RewardType.
    GameEntry::Event().Fire(this, UIEvent::ClickRewardOffLine, static_cast<OffLineModel::RewardType>(type));
}

void UIWelcomBackWindow::FlyFrom(const host::Button* button, int type) {
    const host::Vector3 position =
        button != nullptr ? button->GetGameObject().GetTransform().Position() : host::Vector3{};
    // A type outside the array throws here. The event carries an int, so the amount is capped
    // below: 5,000,000,000 coins fly as 2,147,483,647, which affects only the animation's number.
    const std::uint64_t coins = m_Rewards.at(static_cast<std::size_t>(type));
    // Queued after the claim, so the icons leave once the control has paid.
    GameEntry::Event().Fire(this, UIEvent::FlyCoinAnimation,
                            static_cast<int>(std::min<std::uint64_t>(coins, INT_MAX)), position);
}

void UIWelcomBackWindow::OnClick(host::GameObject* clicked) {
    UIManager& ui = GameEntry::UI();
    if (Is(m_CloseBtn, clicked)) {
        Claim(static_cast<int>(OffLineModel::RewardType::Default));
        ui.CloseWindowInstance(this);
        // Runs after the close and still reads the button's position, so closing must leave the
        // widgets bound until this handler is done.
        FlyFrom(m_CloseBtn.Get(), static_cast<int>(OffLineModel::RewardType::Default));
    } else if (Is(m_LeftBtn, clicked)) {
        // No close and no flight yet: both wait for OnPlayAdFinish, which starts the coins from
        // the button remembered here.
        m_VideoFrom = m_LeftBtn.Get();
        Claim(static_cast<int>(OffLineModel::RewardType::Video));
    } else if (Is(m_RightBtn, clicked)) {
        const AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
        // Having exactly the price is enough. A missing account model is treated like too few
        // diamonds, and the window stays open so another claim can be chosen.
        if (account == nullptr || account->GetCurrentDiamond() < cost_diamond) {
            UIManagerExtend::WarnDiamondNotEnough(ui);
            return;
        }
        Claim(static_cast<int>(OffLineModel::RewardType::Diamond));
        ui.CloseWindowInstance(this);
        FlyFrom(m_RightBtn.Get(), static_cast<int>(OffLineModel::RewardType::Diamond));
    } else if (Is(m_MaskBtn, clicked)) {
        return;
    } else if (Is(m_VideoBtn, clicked)) {
        m_VideoFrom = m_VideoBtn.Get();
        Claim(static_cast<int>(OffLineModel::RewardType::Video));
    } else if (Is(m_OkBtn, clicked)) {
        Claim(static_cast<int>(OffLineModel::RewardType::Default));
        ui.CloseWindowInstance(this);
        FlyFrom(m_OkBtn.Get(), static_cast<int>(OffLineModel::RewardType::Default));
    }
}

void UIWelcomBackWindow::OnPlayAdFinish(ObjectRef, const GameEventArgs& e) {
    // Compares the exact type, which is what makes the static_cast below valid; an event of any
    // other type is logged and dropped.
    if (typeid(e) != typeid(EventData<ObjectRef, int>)) {
        GameEntry::Logger().Error("{0} 事件参数类型", ToEventId(EventID::PlayAdvertFinish));
        return;
    }
    const auto& data = static_cast<const EventData<ObjectRef, int>&>(e);
    // The finished-advert event isn't specific to this window. One whose data names another object
    // is ignored, so it neither closes the window nor flies coins.
    if (!(data.DataT == ObjectRef(&GameEntry::Control().GetControl<OffLineControl>()))) {
        return;
    }
    // Falls back to the video button when no press was remembered, so the coins still have a
    // starting point.
    FlyFrom(m_VideoFrom != nullptr ? m_VideoFrom : m_VideoBtn.Get(),
            static_cast<int>(OffLineModel::RewardType::Video));
    m_VideoFrom = nullptr;
    GameEntry::UI().CloseWindowInstance(this);
}

} // namespace brumbix
