/*
 * Shows the current limited-time gift and lets the player claim it. OnOpen fills the texts and
 * keeps only the gift's id, which the later steps use to look the gift up again in GiftModel.
 * While the window is active, a one-second timer refreshes the time left and closes the window
 * once the gift is out of time. A claim is sent as a GetProfit event, and the window stays open
 * until GetProfit_OK comes back.
 */
#include "ui/windows/gift/UIProfitWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui/windows/gift/ShownLimitGift.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UIProfitWindow);

namespace {

// Compares object addresses, so an unbound widget matches nothing, not even a null click.
template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

// Id 0 means no gift and is turned away before the model is asked; a missing model also gives
// null.
GiftData* FindGift(std::int32_t id) {
    GiftModel* gifts = LookUpModel<GiftModel>();
    return gifts != nullptr && id != 0 ? gifts->Get(id) : nullptr;
}

} // namespace

// The indices are positions in the prefab's bridge lists, so reordering a list there means
// changing the numbers here. The table is built once, on the first call, and shared by InitWidget
// and DestroyWidget.
const WidgetTable<UIProfitWindow>& UIProfitWindow::Widgets() {
    using W = WidgetTable<UIProfitWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIProfitWindow::m_TitleText>(0),
        W::Bind<BridgeList::Texts, &UIProfitWindow::m_TimeText>(1),
        W::Bind<BridgeList::Texts, &UIProfitWindow::m_NumText>(2),
        W::Bind<BridgeList::Images, &UIProfitWindow::m_IconImage>(0),
        W::Bind<BridgeList::Images, &UIProfitWindow::m_VideoImage>(1),
        W::Bind<BridgeList::Buttons, &UIProfitWindow::m_BackBtn>(0),
        W::Bind<BridgeList::Buttons, &UIProfitWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIProfitWindow::m_VideoBtn>(2),
        W::Bind<BridgeList::Buttons, &UIProfitWindow::m_FreeBtn>(3),
        W::Bind<BridgeList::ChildObjects, &UIProfitWindow::m_ProfitObj>(0),
    };
    return table;
}

void UIProfitWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIProfitWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIProfitWindow::OnActivate() {
    GameEntry::Event().Subscribe(UIEvent::GetProfit_OK,
                                 EventHandler::Of<&UIProfitWindow::OnGetProfitOk>(this));
    m_TimerId = GameEntry::Timer().AddTimer(this, 1000, 0, [this] { RefreshTime(); });
}

// Undoes OnActivate: the handler is built from the same method and object so that it matches the
// subscription, and the timer must go because its callback holds this window.
void UIProfitWindow::OnDeactivate() {
    GameEntry::Event().Unsubscribe(UIEvent::GetProfit_OK,
                                   EventHandler::Of<&UIProfitWindow::OnGetProfitOk>(this));
    if (m_TimerId != kNoTimer) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = kNoTimer;
    }
}

void UIProfitWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    GiftData* gift = ShownLimitGift(*this);
    if (gift == nullptr) {
        // With the id at 0, RefreshTime does nothing and Claim just closes the window.
        m_GiftId = 0;
        return;
    }
    m_GiftId = gift->Id();
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(m_TitleText.Get(), language.GetString(kTitleText, gift->GetPartName()));
    Utility::VexelAPI::SetText(m_TimeText.Get(), language.GetString(kTimeText, gift->GetTimeLimitStr()));
    const Pooled<ItemInfo> reward = gift->GetRewards();
    // A gift without a reward shows the amount for 0 instead of reading through a null pointer.
    const double count = reward ? static_cast<double>(reward->ItemCount()) : 0.0;
    Utility::VexelAPI::SetText(m_NumText.Get(), "x" + Utility::Common::FormatNumber(count));
}

void UIProfitWindow::RefreshTime() {
    GiftData* gift = FindGift(m_GiftId);
    if (gift == nullptr) {
        return;
    }
    Utility::VexelAPI::SetText(m_TimeText.Get(),
                               GameEntry::Table().Language().GetString(kTimeText, gift->GetTimeLimitStr()));
    // The text is updated before this check, and closing comes last, so nothing touches the
    // window's widgets after it.
    if (gift->GiftStatus() == EGiftStatus::OutTime) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UIProfitWindow::OnGetProfitOk(ObjectRef, const GameEventArgs&) {
    // The answer can arrive while the window is hidden; only a visible window closes itself.
    if (WindowObject() != nullptr && WindowObject()->ActiveInHierarchy()) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UIProfitWindow::Claim(int kind) {
    GiftData* gift = FindGift(m_GiftId);
    if (gift == nullptr || !gift->IsShow()) {
        GameEntry::UI().CloseWindowInstance(this);
        return;
    }
    // The gift was looked up and checked again just above, since it may have gone off offer after
    // OnOpen. The video button sends kind 1 and the free button kind 0.
    GameEntry::Event().Fire(this, UIEvent::GetProfit, m_GiftId, kind);
}

void UIProfitWindow::OnClick(host::GameObject* clicked) {
    // A tap on the back button is swallowed here, so it does not close the window.
    if (Is(m_BackBtn, clicked)) {
        return;
    }
    if (Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (Is(m_VideoBtn, clicked)) {
        Claim(1);
    } else if (Is(m_FreeBtn, clicked)) {
        Claim(0);
    }
}

} // namespace brumbix
