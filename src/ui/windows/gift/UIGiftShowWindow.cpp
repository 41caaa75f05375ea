/*
 * Shows the first limited gift on offer with its reward, price and time left, and passes a tap on
 * buy on as an event. OnOpen takes the gift from ShownLimitGift and keeps only its id; ShowReward,
 * ShowPrice and the timer's RefreshTime each look the gift up again through FindGift. An id of 0
 * stands for no gift and disables both the refresh and the buy button.
 */
#include "ui/windows/gift/UIGiftShowWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/Saturate.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/item/EItemType.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "platform/facade/PlatformManager.h"
#include "platform/sdk/PlatformSDK.h"
#include "ui/windows/gift/ShownLimitGift.h"

#include <fmt/format.h>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIGiftShowWindow);

namespace {

// Item ids and currency codes are separate sets of numbers that share values: 1 is coins as an
// item but real money as a result of GetMoneyType. Swapping the constants would compile and, for
// coins and money, mean the wrong thing.
constexpr std::int32_t kItemDiamond = 2;
constexpr std::int32_t kItemCoin = 1;
constexpr int kCurrencyMoney = 1;
constexpr int kCurrencyDiamond = 2;

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

void SetShown(const BoundWidget<host::Image>& image, bool shown) {
    if (image) {
        image->GetGameObject().SetActive(shown);
    }
}

// Looking the gift up by id at each use avoids keeping a pointer to it between timer ticks. Null
// covers a missing model as well as an id of 0, so callers need a single check.
GiftData* FindGift(std::int32_t id) {
    GiftModel* gifts = LookUpModel<GiftModel>();
    return gifts != nullptr && id != 0 ? gifts->Get(id) : nullptr;
}

} // namespace

const WidgetTable<UIGiftShowWindow>& UIGiftShowWindow::Widgets() {
    using W = WidgetTable<UIGiftShowWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIGiftShowWindow::m_MoneyText>(0),
        W::Bind<BridgeList::Texts, &UIGiftShowWindow::m_RatioText>(1),
        W::Bind<BridgeList::Texts, &UIGiftShowWindow::m_TimeText>(2),
        W::Bind<BridgeList::Texts, &UIGiftShowWindow::m_CoinText>(3),
        W::Bind<BridgeList::Texts, &UIGiftShowWindow::m_DescText>(4),
        W::Bind<BridgeList::Images, &UIGiftShowWindow::m_CoinImage>(0),
        W::Bind<BridgeList::Images, &UIGiftShowWindow::m_TimeImage>(1),
        W::Bind<BridgeList::Images, &UIGiftShowWindow::m_MoneyImage>(2),
        W::Bind<BridgeList::Images, &UIGiftShowWindow::m_CoinIconImage>(3),
        W::Bind<BridgeList::Images, &UIGiftShowWindow::m_TimeIconImage>(4),
        W::Bind<BridgeList::Buttons, &UIGiftShowWindow::m_BackBtn>(0),
        W::Bind<BridgeList::Buttons, &UIGiftShowWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIGiftShowWindow::m_BuyBtn>(2),
        W::Bind<BridgeList::ChildObjects, &UIGiftShowWindow::m_BottomObj>(0),
        W::Bind<BridgeList::SpriteAtlas, &UIGiftShowWindow::m_MainAtlas>(0),
        W::Bind<BridgeList::SpriteAtlas, &UIGiftShowWindow::m_CommonAtlas>(1),
    };
    return table;
}

void UIGiftShowWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIGiftShowWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIGiftShowWindow::OnActivate() {
    // The callback holds a plain this, so OnDeactivate has to remove the timer before the window
    // can go away.
    m_TimerId = GameEntry::Timer().AddTimer(this, 1000, 0, [this] { RefreshTime(); });
}

void UIGiftShowWindow::OnDeactivate() {
    // The check and the reset together make sure one timer id is removed once, even if this runs
    // twice in a row.
    if (m_TimerId != kNoTimer) {
        GameEntry::Timer().Remove(m_TimerId);
        m_TimerId = kNoTimer;
    }
}

void UIGiftShowWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    GiftData* gift = ShownLimitGift(*this);
    // ShownLimitGift has already closed the window here. Zeroing the id keeps a tick or a tap on
    // buy from acting on the gift of an earlier opening.
    if (gift == nullptr) {
        m_GiftId = 0;
        return;
    }
    m_GiftId = gift->Id();
    const Language_TableLoader& language = GameEntry::Table().Language();
    // Each gift has its own headline, found by adding its id to a base key: gift 3 uses
    // kHeadlineBase + 3, so a new gift needs a language row at that place.
    Utility::VexelAPI::SetText(m_RatioText.Get(), language.GetString(kHeadlineBase + m_GiftId));
    Utility::VexelAPI::SetText(m_TimeText.Get(), language.GetString(kTimeText, gift->GetTimeLimitStr()));
    ShowReward();
    ShowPrice();
}

void UIGiftShowWindow::ShowReward() {
    const GiftData* gift = FindGift(m_GiftId);
    // All four go off first and the branches below switch on one pair. Without this, a coin gift
    // opened after a time gift would show both pairs.
    for (const BoundWidget<host::Image>* image :
         {&m_CoinImage, &m_TimeImage, &m_CoinIconImage, &m_TimeIconImage}) {
        SetShown(*image, false);
    }
    const Pooled<ItemInfo> reward = gift != nullptr ? gift->GetRewards() : nullptr;
    if (!reward) {
        return;
    }
    const std::uint64_t count = reward->ItemCount();
    if (reward->ItemId() == static_cast<std::int32_t>(EItemType::TimeTravel)) {
        SetShown(m_TimeImage, true);
        SetShown(m_TimeIconImage, true);
        const GameModel* game = LookUpModel<GameModel>();
        // The worth in coins is the production speed times the count: a speed of 500 and a count
        // of 3600 give 1,800,000. The count is unsigned and 64 bits wide, so a plain * could wrap
        // round to a small number. Without a GameModel the worth is 0.
        const std::uint64_t coins = Saturate::Mul(game != nullptr ? game->CoinProduceSpeed() : 0, count);
        Utility::VexelAPI::SetText(m_CoinText.Get(),
                                   "x" + Utility::Common::FormatNumber(static_cast<double>(count)));
        Utility::VexelAPI::SetText(
            m_DescText.Get(), GameEntry::Table().Language().GetString(
                                  kWorthText, Utility::Common::FormatNumber(static_cast<double>(coins))));
    } else if (reward->ItemId() == kItemCoin) {
        SetShown(m_CoinImage, true);
        SetShown(m_CoinIconImage, true);
        Utility::VexelAPI::SetText(m_CoinText.Get(),
                                   "x" + Utility::Common::FormatNumber(static_cast<double>(count)));
        // A coin reward has no worth to explain; the empty text clears what a time reward may have
        // left there.
        Utility::VexelAPI::SetText(m_DescText.Get(), std::string());
    }
}

void UIGiftShowWindow::ShowPrice() {
    const GiftData* gift = FindGift(m_GiftId);
    if (gift == nullptr) {
        return;
    }
    const int currency = gift->GetMoneyType();
    const float count = gift->GetMoneyCount();
    const Language_TableLoader& language = GameEntry::Table().Language();
    std::string label;
    if (currency == kCurrencyMoney) {
        SetShown(m_MoneyImage, false);
        const PlatformSDK* sdk = PlatformManager::GetInstance().GetSDK();
        const std::optional<std::string> price =
            sdk != nullptr ? sdk->GetSkuPrice(std::to_string(m_GiftId)) : std::nullopt;
        // The SDK's price, looked up with the gift id as text, comes first. Without an SDK or a
        // price the table amount is shown in dollars with two decimals: 4.99 reads $4.99 and 5
        // reads $5.00.
        label = price ? *price : fmt::format("${:.2f}", count);
    } else {
        if (currency == kCurrencyDiamond) {
            if (const Tab_Item* item = GameEntry::Table().Item().Item(kItemDiamond)) {
                Utility::VexelAPI::LoadImageInAtlas(m_MoneyImage.Get(), item->Icon(), false);
            }
        }
        // Only diamonds have a picture; another currency code shows its amount alone.
        SetShown(m_MoneyImage, currency == kCurrencyDiamond);
        label = language.GetString(kAmountText, Utility::Common::FormatNumber(static_cast<double>(count)));
    }
    Utility::VexelAPI::SetText(m_MoneyText.Get(), label);
    if (m_MoneyText) {
        Utility::VexelAPI::SetColor(m_MoneyText.Get(), host::Color{0.0f, 0.0f, 0.0f, 1.0f});
    }
}

void UIGiftShowWindow::RefreshTime() {
    GiftData* gift = FindGift(m_GiftId);
    if (gift == nullptr) {
        return;
    }
    Utility::VexelAPI::SetText(m_TimeText.Get(),
                               GameEntry::Table().Language().GetString(kTimeText, gift->GetTimeLimitStr()));
    // Once a gift is shown, this is the one place here that closes the window without a tap.
    if (gift->GiftStatus() == EGiftStatus::OutTime) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

void UIGiftShowWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_BackBtn, clicked) || Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    } else if (Is(m_BuyBtn, clicked) && m_GiftId != 0) {
        // Only a request: the window neither charges nor closes here, and the receiver gets the
        // gift's id, not the gift.
        GameEntry::Event().Fire(this, UIEvent::ClickBuyInShop, m_GiftId);
    }
}

} // namespace brumbix
