/*
 * Shows one package's prize, lets a rewarded video unlock it and hands it over on closing. OnOpen
 * stores the package and its reward, the open button fires PlayAdvertStart, and the matching
 * PlayAdvertFinish sets opened. Close and OK take the same path: the window closes, GetPrize fires
 * AddItem only if both opened and hasReward are set, and the floating box is opened again either
 * way.
 */
#include "ui/windows/gift/UIBoxWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/item/EItemSource.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/PackageTable.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenAnimation.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "platform/advert/TopScenario.h"
#include "ui/main/window/UIInfo.h"

#include <algorithm>
#include <climits>
#include <string>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIBoxWindow);

namespace {

constexpr std::int32_t kCoinItem = 1;
constexpr std::int32_t kDiamondItem = 2;

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

// Clamps instead of casting straight down: with a 32-bit int 3,000,000,000 becomes 2,147,483,647,
// where a bare cast would give a negative number. Only the animation uses this; AddItem carries
// the full count.
int FlyCount(std::uint64_t count) {
    return count > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

} // namespace

const WidgetTable<UIBoxWindow>& UIBoxWindow::Widgets() {
    using W = WidgetTable<UIBoxWindow>;
    // The two preview arrays start at text 3 and image 4. With four slots they take texts 3 to 6
    // and images 4 to 7, so a further text or image must be numbered after those.
    static const W table{
        W::Bind<BridgeList::Texts, &UIBoxWindow::m_NameUpText>(0),
        W::Bind<BridgeList::Texts, &UIBoxWindow::m_NameDownText>(1),
        W::Bind<BridgeList::Texts, &UIBoxWindow::m_AddText>(2),
        W::Bind<BridgeList::Texts, &UIBoxWindow::m_GiftNameTexts>(3),
        W::Bind<BridgeList::Images, &UIBoxWindow::m_BodyImage>(0),
        W::Bind<BridgeList::Images, &UIBoxWindow::m_FlashImage>(1),
        W::Bind<BridgeList::Images, &UIBoxWindow::m_IconImage>(2),
        W::Bind<BridgeList::Images, &UIBoxWindow::m_CoverImage>(3),
        W::Bind<BridgeList::Images, &UIBoxWindow::m_GiftIconImages>(4),
        W::Bind<BridgeList::Buttons, &UIBoxWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UIBoxWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIBoxWindow::m_OkBtn>(2),
        W::Bind<BridgeList::Buttons, &UIBoxWindow::m_OpenBtn>(3),
        W::Bind<BridgeList::ChildObjects, &UIBoxWindow::m_GiftObj>(0),
        W::Bind<BridgeList::TweenAnimations, &UIBoxWindow::m_PanelTween>(0),
    };
    return table;
}

void UIBoxWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIBoxWindow::DestroyWidget() {
    // These are plain copies of the bound pointers and would otherwise outlive the bindings reset
    // below.
    ImageList.fill(nullptr);
    textList.fill(nullptr);
    Widgets().ResetAll(*this);
}

void UIBoxWindow::OnInit() {
    for (std::size_t i = 0; i < kPreviewSlots; ++i) {
        ImageList[i] = m_GiftIconImages[i].Get();
        textList[i] = m_GiftNameTexts[i].Get();
    }
}

void UIBoxWindow::OnActivate() {
    GameEntry::Event().Subscribe(EventID::PlayAdvertFinish,
                                 EventHandler::Of<&UIBoxWindow::OnPlayAdFinish>(this));
}

void UIBoxWindow::OnDeactivate() {
    GameEntry::Event().Unsubscribe(EventID::PlayAdvertFinish,
                                   EventHandler::Of<&UIBoxWindow::OnPlayAdFinish>(this));
}

void UIBoxWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    table = userData.As<const Tab_Package>();
    // Cleared before the early returns, so an opening without a usable package can't pay out on
    // flags left by the last one.
    hasReward = false;
    opened = false;
    if (table == nullptr) {
        return;
    }
    TableManager& tables = GameEntry::Table();
    const ItemInfo* prize = tables.Package().GetReward(table->Id());
    const Tab_Item* item = prize != nullptr ? tables.Item().Item(prize->ItemId()) : nullptr;
    if (item == nullptr) {
        return;
    }
    // Reached only when both the prize and its item row were found, so hasReward means there is
    // something to grant and to draw.
    reward.Init(prize->ItemId(), prize->ItemCount());
    hasReward = true;
    if (host::TweenAnimation* panel = m_PanelTween.Get(); panel != nullptr && panel->Id() == kOpenTweenId) {
        panel->Rewind();
    }
    const Language_TableLoader& language = tables.Language();
    Utility::VexelAPI::SetText(m_NameUpText.Get(), language.GetString(table->NameKeyUp()));
    Utility::VexelAPI::SetText(m_NameDownText.Get(), language.GetString(table->NameKeyDown()));
    Utility::VexelAPI::LoadImageInAtlas(m_IconImage.Get(), item->Icon(), true);
    // With the name Coins and a count of 500 the player reads Coins+500, the +500 in the tag's
    // colour.
    Utility::VexelAPI::SetText(m_AddText.Get(), language.GetString(item->Name()) + "<color=#00D8FF>+" +
                                                    std::to_string(prize->ItemCount()) + "</color>");
    // Last here and first in OnPlayAdFinish: the button's place among its siblings, not SetActive,
    // tells the closed box from the opened one.
    if (m_OpenBtn) {
        m_OpenBtn->GetGameObject().SetAsLastSibling();
    }
    ShowAllGift();
}

void UIBoxWindow::ShowAllGift() {
    if (host::GameObject* group = m_GiftObj.Get()) {
        group->SetActive(true);
    }
    TableManager& tables = GameEntry::Table();
    const auto& rows = tables.Package().GetAll();
    // Keeps the loop inside ImageList and textList: six packages show the first four, two packages
    // fill two slots.
    const std::size_t shown = std::min(rows.size(), kPreviewSlots);
    for (std::size_t i = 0; i < shown; ++i) {
        const ItemInfo* prize = tables.Package().GetReward(rows[i]->Id());
        const Tab_Item* item = prize != nullptr ? tables.Item().Item(prize->ItemId()) : nullptr;
        if (item == nullptr) {
            continue;
        }
        Utility::VexelAPI::LoadImageInAtlas(ImageList[i], item->Icon(), false);
        Utility::VexelAPI::SetText(textList[i], "X" + std::to_string(prize->ItemCount()));
    }
}

void UIBoxWindow::OnPlayAdFinish(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<ObjectRef, int>(EventID::PlayAdvertFinish, e);
    // Other requests finish with the same event, so only a result that carries this window as its
    // first value may open the box.
    if (data == nullptr || !(data->DataT == ObjectRef(this))) {
        return;
    }
    opened = true;
    if (host::GameObject* group = m_GiftObj.Get()) {
        group->SetActive(false);
    }
    if (m_OpenBtn) {
        m_OpenBtn->GetGameObject().SetAsFirstSibling();
    }
    if (host::TweenAnimation* panel = m_PanelTween.Get(); panel != nullptr && panel->Id() == kOpenTweenId) {
        panel->Restart();
    }
}

void UIBoxWindow::OnClickOpenBtn() {
    if (table == nullptr) {
        return;
    }
    GameEntry::Event().Fire(this, EventID::PlayAdvertStart, table->Id(), std::string(TopScenario::RandBox));
}

void UIBoxWindow::OnClickCloseBtn() {
    // GetPrize still reads reward, hasReward and opened after the close, so a change that clears
    // them on closing would lose the prize.
    GameEntry::UI().CloseWindowInstance(this);
    GetPrize();
}

void UIBoxWindow::GetPrize() {
    if (opened && hasReward) {
        EventManager& events = GameEntry::Event();
        events.Fire(this, EventID::AddItem, reward, EItemSource::Box);
        const host::Vector3 at =
            m_IconImage ? m_IconImage->GetGameObject().GetTransform().Position() : host::Vector3{};
        // Whatever the item, AddItem above grants it; only coins and diamonds also get a flight,
        // which starts at the prize icon.
        if (reward.ItemId() == kCoinItem) {
            events.Fire(this, UIEvent::FlyCoinAnimation, FlyCount(reward.ItemCount()), at);
        } else if (reward.ItemId() == kDiamondItem) {
            events.Fire(this, UIEvent::FlyDiamondAnimation, FlyCount(reward.ItemCount()), at);
        }
    }
    // Stops a second tap on close or OK from granting the same prize again.
    opened = false;
    GameEntry::UI().OpenWindow(UIInfo::UIBoxFloatWindow);
}

void UIBoxWindow::OnClick(host::GameObject* clicked) {
    // A tap on the mask does nothing, so a stray touch beside the buttons doesn't give up the
    // prize.
    if (Is(m_MaskBtn, clicked)) {
        return;
    }
    if (Is(m_CloseBtn, clicked) || Is(m_OkBtn, clicked)) {
        OnClickCloseBtn();
    } else if (Is(m_OpenBtn, clicked)) {
        OnClickOpenBtn();
    }
}

} // namespace brumbix
