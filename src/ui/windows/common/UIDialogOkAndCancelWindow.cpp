/*
 * Fills a confirm dialog from the parameter it is opened with, runs the caller's action for the
 * button pressed, and fires the flying-reward events as it closes. OnOpen moves the actions and
 * items out of the parameter into the window, so they outlive its release. OnClick matches the
 * clicked object to a button, and RunAndClose runs the action before asking the UI manager to
 * close this one instance. OnClose drops the actions and turns the items it has an animation for
 * into events.
 */
#include "ui/windows/common/UIDialogOkAndCancelWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/UIEvent.h"
#include "host/scene/Transform.h"
#include "ui/main/widget/TextExtend.h"

#include <algorithm>
#include <climits>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIDialogOkAndCancelWindow);

namespace {

// The item ids that OnClose animates; an item with another id is passed over without an event.
constexpr std::int32_t kCoinItem = 1;
constexpr std::int32_t kDiamondItem = 2;
constexpr std::int32_t kTimeTravelItem = 101;

template <class T>
void SetShown(T* widget, bool shown) {
    if (widget != nullptr) {
        widget->GetGameObject().SetActive(shown);
    }
}

// The null test keeps a click without an object from matching a widget that is not bound.
template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return ObjectOf(widget.Get()) == object && object != nullptr;
}

// Item counts are 64-bit but the fly events carry an int, so larger counts stop at INT_MAX:
// 3,000,000,000 becomes 2,147,483,647 instead of wrapping negative.
int FlyCount(std::uint64_t count) {
    return static_cast<int>(std::min<std::uint64_t>(count, INT_MAX));
}

} // namespace

const WidgetTable<UIDialogOkAndCancelWindow>& UIDialogOkAndCancelWindow::Widgets() {
    using W = WidgetTable<UIDialogOkAndCancelWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIDialogOkAndCancelWindow::m_TitleText>(0),
        W::Bind<BridgeList::Texts, &UIDialogOkAndCancelWindow::m_ContentText>(1),
        W::Bind<BridgeList::Texts, &UIDialogOkAndCancelWindow::m_LeftText>(2),
        W::Bind<BridgeList::Texts, &UIDialogOkAndCancelWindow::m_RightText>(3),
        W::Bind<BridgeList::Texts, &UIDialogOkAndCancelWindow::m_OkText>(4),
        W::Bind<BridgeList::Buttons, &UIDialogOkAndCancelWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UIDialogOkAndCancelWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIDialogOkAndCancelWindow::m_LeftBtn>(2),
        W::Bind<BridgeList::Buttons, &UIDialogOkAndCancelWindow::m_RightBtn>(3),
        W::Bind<BridgeList::Buttons, &UIDialogOkAndCancelWindow::m_OkBtn>(4),
    };
    return table;
}

void UIDialogOkAndCancelWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIDialogOkAndCancelWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIDialogOkAndCancelWindow::OnOpen(ObjectRef userData) {
    ShowParam* param = userData.As<ShowParam>();
    if (param == nullptr) {
        return;
    }
    itemInfos = std::move(param->userData);
    // The OK button and the right button run the same rightAction, so both take the right label.
    TextExtend::SetLanguage(m_OkText.Get(), param->rightText);
    TextExtend::SetLanguage(m_RightText.Get(), param->rightText);
    TextExtend::SetLanguage(m_LeftText.Get(), param->leftText);
    Utility::VexelAPI::SetText(m_TitleText.Get(), param->title);
    Utility::VexelAPI::SetText(m_ContentText.Get(), param->content);
    SetShown(m_TitleText.Get(), !param->title.empty());
    SetShown(m_CloseBtn.Get(), param->showCloseBtn);
    leftAction = std::move(param->leftAction);
    rightAction = std::move(param->rightAction);
    SetShown(m_OkBtn.Get(), param->type == ShowParam::EType::OkOnly);
    // Released last, because the lines above still read from it; the window must not touch the
    // parameter after this.
    ReferencePool::Release(param);
}

void UIDialogOkAndCancelWindow::OnClick(host::GameObject* clicked) {
    // A tap on the mask is swallowed: it neither closes the dialog nor runs an action.
    if (Is(m_MaskBtn, clicked)) {
        return;
    }
    if (Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (Is(m_LeftBtn, clicked)) {
        RunAndClose(leftAction);
    } else if (Is(m_RightBtn, clicked) || Is(m_OkBtn, clicked)) {
        RunAndClose(rightAction);
    }
}

void UIDialogOkAndCancelWindow::RunAndClose(const ShowParam::Action& action) {
    // A copy: the action may close this dialog itself, which drops the one it runs from.
    if (const ShowParam::Action run = action) {
        run();
    }
    GameEntry::UI().CloseWindowInstance(this);
}

void UIDialogOkAndCancelWindow::OnClose() {
    leftAction = nullptr;
    rightAction = nullptr;
    // Read once for the whole list, so that every animation starts from the dialog's own position.
    const host::Vector3 position = GetTransform() != nullptr ? GetTransform()->Position() : host::Vector3{};
    for (const Pooled<ItemInfo>& item : itemInfos) {
        if (!item) {
            continue;
        }
        switch (item->ItemId()) {
        case kCoinItem:
            GameEntry::Event().Fire(this, UIEvent::FlyCoinAnimation, FlyCount(item->ItemCount()), position);
            break;
        case kDiamondItem:
            GameEntry::Event().Fire(this, UIEvent::FlyDiamondAnimation, FlyCount(item->ItemCount()),
                                    position);
            break;
        // The item's own count is not used here: one such item or five both fly as 10000 coins.
        case kTimeTravelItem:
            GameEntry::Event().Fire(this, UIEvent::FlyCoinAnimation, kTimeTravelFlyCount, position);
            break;
        default:
            break;
        }
    }
    // Emptied so that a later close of the same window does not fly these items again.
    itemInfos.clear();
}

} // namespace brumbix
