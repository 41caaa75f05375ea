/*
 * Fills a row with one refit and keeps it current while shown. ShowUI stores the refit, subscribes
 * to three UI events, draws the fixed texts, then calls RefreshPartLevel for the progress and
 * RefreshPartStatus for the buttons; the event handlers later repeat just one of these two.
 * Subscriptions last as long as m_RefitData is set, so HideUI and OnTeardown end them before
 * clearing it. For a locked refit, IsMoneyEnough draws the price, and its result, kept in
 * m_IsEnough, picks the buy or the greyed button. OnClick raises events for purchases and calls
 * RefitModel for the rest.
 */
#include "ui/main/panel/UIRefitItemBehaviour.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/refit/RefitAttrControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/refit/RefitData.h"
#include "game/state/refit/RefitModel.h"
#include "game/state/table/RemouldTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/ShopTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "platform/facade/PlatformManager.h"
#include "platform/sdk/PlatformSDK.h"
#include "ui/main/widget/TextExtend.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <typeinfo>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIRefitItemBehaviour);

namespace {

// Language text ids: the produce text takes one argument, the formatted production; the progress
// text takes two, the current and the needed count, in that order.
constexpr std::int32_t kTextProduce = 3;
constexpr std::int32_t kTextProgress = 13;

// Compared directly with the money type in the Remould row, so these numbers must stay in step
// with the table's data.
enum MoneyType : std::int32_t { kCoin = 1, kDiamond = 2, kVideo = 3, kRealMoney = 4 };

// The refit id of a RefitBuyCount or RefitStatus; any other payload is ignored.
const int* RefitIdOf(const GameEventArgs& e) {
    // The payload type must match exactly; even a class derived from EventData<int> gives null.
    // The pointer leads into the event's own arguments, so a handler must use it before it returns
    // and not keep it.
    return typeid(e) == typeid(EventData<int>) ? &static_cast<const EventData<int>&>(e).Data : nullptr;
}

} // namespace

const WidgetTable<UIRefitItemBehaviour>& UIRefitItemBehaviour::Widgets() {
    using W = WidgetTable<UIRefitItemBehaviour>;
    // Built once, on the first call, and shared by all rows. Each index counts within its own
    // bridge list, so text 0 and image 0 are different widgets; a new widget must take its
    // position in the bridge's list of that kind.
    static const W table{
        W::Bind<BridgeList::Texts, &UIRefitItemBehaviour::m_CostText>(0),
        W::Bind<BridgeList::Texts, &UIRefitItemBehaviour::m_CostDText>(1),
        W::Bind<BridgeList::Texts, &UIRefitItemBehaviour::m_InstallText>(2),
        W::Bind<BridgeList::Texts, &UIRefitItemBehaviour::m_UnloadText>(3),
        W::Bind<BridgeList::Texts, &UIRefitItemBehaviour::m_NameText>(4),
        W::Bind<BridgeList::Texts, &UIRefitItemBehaviour::m_NameSText>(5),
        W::Bind<BridgeList::Texts, &UIRefitItemBehaviour::m_ProduceText>(6),
        W::Bind<BridgeList::Texts, &UIRefitItemBehaviour::m_ProgressText>(7),
        W::Bind<BridgeList::Images, &UIRefitItemBehaviour::m_ItemImage>(0),
        W::Bind<BridgeList::Images, &UIRefitItemBehaviour::m_CoinImage>(1),
        W::Bind<BridgeList::Images, &UIRefitItemBehaviour::m_CoinBtnImage>(2),
        W::Bind<BridgeList::Images, &UIRefitItemBehaviour::m_DiamondImage>(3),
        W::Bind<BridgeList::Images, &UIRefitItemBehaviour::m_VideoImage>(4),
        W::Bind<BridgeList::Images, &UIRefitItemBehaviour::m_CoinDImage>(5),
        W::Bind<BridgeList::Images, &UIRefitItemBehaviour::m_DiamondDImage>(6),
        W::Bind<BridgeList::Images, &UIRefitItemBehaviour::m_VideoDImage>(7),
        W::Bind<BridgeList::Buttons, &UIRefitItemBehaviour::m_UpgradeBtn>(0),
        W::Bind<BridgeList::Buttons, &UIRefitItemBehaviour::m_NoUsedBtn>(1),
        W::Bind<BridgeList::Buttons, &UIRefitItemBehaviour::m_InstallBtn>(2),
        W::Bind<BridgeList::Buttons, &UIRefitItemBehaviour::m_UnloadBtn>(3),
        W::Bind<BridgeList::Sliders, &UIRefitItemBehaviour::m_BarSlider>(0),
        W::Bind<BridgeList::ChildObjects, &UIRefitItemBehaviour::m_SortObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIRefitItemBehaviour::m_SortDObj>(1),
    };
    return table;
}

void UIRefitItemBehaviour::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIRefitItemBehaviour::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIRefitItemBehaviour::OnTeardown() {
    // A set m_RefitData means the handlers are subscribed. Testing it keeps a row already emptied
    // by HideUI from unsubscribing twice, and the handlers must go before the row does because
    // they are bound to this object.
    if (m_RefitData != nullptr) {
        Subscribe(false);
    }
    m_Icon.Release();
    m_RefitData = nullptr;
}

host::GameObject* UIRefitItemBehaviour::GetGuideButton() {
    return m_UpgradeBtn;
}

std::string UIRefitItemBehaviour::RealMoneyPrice(float price) {
    char digits[64];
    // 4.99 gives "$4.99" and 5 gives "$5.00". The largest float has 39 digits before the point, so
    // 64 bytes hold any value with its sign and decimals.
    std::snprintf(digits, sizeof digits, "%.2f", static_cast<double>(price));
    return std::string("$") + digits;
}

void UIRefitItemBehaviour::Subscribe(bool on) {
    // Subscribing and unsubscribing share this one list, so a handler added here is removed again
    // as well. Calls must alternate between true and false; the callers ensure that by testing
    // m_RefitData.
    EventManager& events = GameEntry::Event();
    events.SetSubscribed(UIEvent::RefreshCoinProduce,
                         EventHandler::Of<&UIRefitItemBehaviour::OnRefreshCoin>(this), on);
    events.SetSubscribed(UIEvent::RefitBuyCount,
                         EventHandler::Of<&UIRefitItemBehaviour::OnRefitBuyCount>(this), on);
    events.SetSubscribed(UIEvent::RefitStatus, EventHandler::Of<&UIRefitItemBehaviour::OnRefitStatus>(this),
                         on);
}

void UIRefitItemBehaviour::ShowUI(RefitData* refitData) {
    // Rows are reused. Hiding first drops the old refit's subscriptions and icon while m_RefitData
    // still tells that they exist; overwriting the pointer first and then subscribing would
    // register the handlers a second time.
    if (m_RefitData != nullptr) {
        HideUI();
    }
    m_RefitData = refitData;
    // With null data the row ends without a refit or subscriptions, and the handlers and OnClick
    // then do nothing.
    if (m_RefitData == nullptr) {
        GameEntry::Logger().Error("部件数据无效");
        return;
    }
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), true);
    }
    Subscribe(true);
    // The icon's atlas comes from the role that the refit belongs to and its name from the refit's
    // own row; if either row is missing, an empty string is passed in its place.
    const Tab_Role* role = GameEntry::Table().Role().Item(m_RefitData->GetRoleId());
    const Tab_Remould* row = m_RefitData->GetTableData();
    m_Icon.Show(m_ItemImage, role != nullptr ? role->AtlasPath() : std::string(),
                row != nullptr ? row->Icon() : std::string(), "{0} 精灵图片不存在 ");
    TextExtend::SetLanguage(m_NameText, m_RefitData->GetName());
    TextExtend::SetLanguage(m_NameSText, m_RefitData->GetName2());
    TextExtend::SetLanguage(m_ProduceText, kTextProduce, -1,
                            {Utility::Common::FormatNumber(m_RefitData->GetProduce())});
    // IsMoneyEnough only switches currency icons on, and runs only for a locked refit. Without
    // this reset a reused row would show the coin icon of its last refit beside the diamond icon
    // of the new one.
    for (host::Image* icon : {m_CoinDImage.Get(), m_CoinBtnImage.Get(), m_DiamondDImage.Get(),
                              m_DiamondImage.Get(), m_VideoDImage.Get(), m_VideoImage.Get()}) {
        Utility::HostkitAPI::SetActive(icon, false);
    }
    Utility::HostkitAPI::SetActive(m_CostText, false);
    Utility::HostkitAPI::SetActive(m_CostDText, false);
    // Both read m_RefitData, and the status step may switch the price icons and texts back on, so
    // they come after the reset above.
    RefreshPartLevel();
    RefreshPartStatus();
}

void UIRefitItemBehaviour::HideUI() {
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), false);
    }
    // Unsubscribing depends on the refit still being set, so the pointer is cleared last. Calling
    // HideUI on an empty row is harmless: it only turns the window off and releases the icon
    // again.
    if (m_RefitData != nullptr) {
        Subscribe(false);
    }
    m_Icon.Release();
    m_RefitData = nullptr;
}

void UIRefitItemBehaviour::RefreshPartLevel() {
    if (m_RefitData == nullptr) {
        return;
    }
    Utility::VexelAPI::SetSlider(m_BarSlider, m_RefitData->GetProgress());
    TextExtend::SetLanguage(m_ProgressText, kTextProgress, -1,
                            {ToText(m_RefitData->Current()), ToText(m_RefitData->GetNeedCount())});
}

// Sets all four buttons in each handled status, so that one is on at a time whatever was shown
// before. A status outside these three leaves them as they were.
void UIRefitItemBehaviour::RefreshPartStatus() {
    if (m_RefitData == nullptr) {
        return;
    }
    switch (m_RefitData->RefitStatus()) {
    case ERefitStatus::Lock:
        // The call does two jobs: it draws the price and answers whether it can be paid. The
        // answer is kept because OnRefreshCoin needs it; it is not updated while the refit is
        // fitted or taken off.
        m_IsEnough = IsMoneyEnough();
        Utility::HostkitAPI::SetActive(m_UpgradeBtn, m_IsEnough);
        Utility::HostkitAPI::SetActive(m_NoUsedBtn, !m_IsEnough);
        Utility::HostkitAPI::SetActive(m_InstallBtn, false);
        Utility::HostkitAPI::SetActive(m_UnloadBtn, false);
        break;
    case ERefitStatus::Equip:
        Utility::HostkitAPI::SetActive(m_UpgradeBtn, false);
        Utility::HostkitAPI::SetActive(m_NoUsedBtn, false);
        Utility::HostkitAPI::SetActive(m_InstallBtn, false);
        Utility::HostkitAPI::SetActive(m_UnloadBtn, true);
        break;
    case ERefitStatus::Unload:
        Utility::HostkitAPI::SetActive(m_UpgradeBtn, false);
        Utility::HostkitAPI::SetActive(m_NoUsedBtn, false);
        Utility::HostkitAPI::SetActive(m_InstallBtn, true);
        Utility::HostkitAPI::SetActive(m_UnloadBtn, false);
        break;
    default:
        break;
    }
}

// Returns false without a refit or table row, before any widget is touched, so the row then shows
// the greyed button and no price.
bool UIRefitItemBehaviour::IsMoneyEnough() {
    const Tab_Remould* row = m_RefitData != nullptr ? m_RefitData->GetTableData() : nullptr;
    if (row == nullptr) {
        return false;
    }
    const float count = row->MoneyCount();
    const std::string price = Utility::Common::FormatNumber(static_cast<double>(count));
    const AccountModel* account = LookUpModel<AccountModel>();
    double balance = 0.0;
    bool showPrice = false;
    switch (row->MoneyType()) {
    case kCoin:
        Utility::HostkitAPI::SetActive(m_CoinBtnImage, true);
        Utility::HostkitAPI::SetActive(m_CoinDImage, true);
        showPrice = true;
        // Without an account model the balance counts as zero, so any price above zero is out of
        // reach.
        balance = account != nullptr ? account->GetCurrentCoin() : 0.0;
        break;
    case kDiamond:
        Utility::HostkitAPI::SetActive(m_DiamondImage, true);
        Utility::HostkitAPI::SetActive(m_DiamondDImage, true);
        showPrice = true;
        balance = account != nullptr ? static_cast<double>(account->GetCurrentDiamond()) : 0.0;
        break;
    case kVideo:
        Utility::HostkitAPI::SetActive(m_VideoImage, true);
        Utility::HostkitAPI::SetActive(m_VideoDImage, true);
        // A video costs no balance: the largest double passes the comparison at the end for every
        // finite price. The price text is still filled in below but stays hidden, as showPrice is
        // false.
        balance = std::numeric_limits<double>::max();
        break;
    // Real money has no balance in the account to compare, so this case writes its own price text
    // and returns true without reaching the test below. Lacking a Shop row, it leaves the price
    // texts hidden as ShowUI set them.
    case kRealMoney: {
        const Tab_Shop* shop = GameEntry::Table().Shop().Item(row->Shop());
        if (shop != nullptr) {
            // The store's own price text where the channel has one, else the table's price.
            const PlatformSDK* sdk = PlatformManager::GetInstance().GetSDK();
            const std::optional<std::string> store =
                sdk != nullptr ? sdk->GetSkuPrice(std::to_string(shop->Id())) : std::nullopt;
            const std::string money = store ? *store : RealMoneyPrice(shop->Count());
            Utility::VexelAPI::SetText(m_CostText, money);
            Utility::VexelAPI::SetText(m_CostDText, money);
            Utility::HostkitAPI::SetActive(m_CostText, true);
            Utility::HostkitAPI::SetActive(m_CostDText, true);
        }
        return true;
    }
    // An unknown money type keeps a zero balance and a hidden price, so it passes only if its
    // price is zero or less.
    default:
        break;
    }
    Utility::VexelAPI::SetText(m_CostText, price);
    Utility::VexelAPI::SetText(m_CostDText, price);
    Utility::HostkitAPI::SetActive(m_CostText, showPrice);
    Utility::HostkitAPI::SetActive(m_CostDText, showPrice);
    // The refit rule's test: a balance that covers the price (in whole diamonds) is enough.
    const double needed = row->MoneyType() == kDiamond
                              ? static_cast<double>(RefitAttrControl::DiamondPrice(count))
                              : static_cast<double>(count);
    // Equality is enough: 150 coins pay a price of 150, while 149.5 coins do not.
    return balance >= needed;
}

void UIRefitItemBehaviour::OnRefreshCoin(ObjectRef, const GameEventArgs&) {
    // Only a locked refit that was short of money can gain from a coin change; fitted and removed
    // refits show no buy button to update.
    if (m_RefitData != nullptr && m_RefitData->RefitStatus() == ERefitStatus::Lock && !m_IsEnough) {
        RefreshPartStatus();
    }
}

void UIRefitItemBehaviour::OnRefitBuyCount(ObjectRef, const GameEventArgs& e) {
    const int* id = RefitIdOf(e);
    // The event reaches each subscribed row, so the id picks out the one whose refit changed. Only
    // the progress bar and its text are redrawn, not the buttons.
    if (id != nullptr && m_RefitData != nullptr && *id == m_RefitData->Id()) {
        RefreshPartLevel();
    }
}

void UIRefitItemBehaviour::OnRefitStatus(ObjectRef, const GameEventArgs& e) {
    const int* id = RefitIdOf(e);
    // Redraws the buttons after the status changed. This is how a row follows a purchase, a
    // fitting or a removal, since OnClick itself changes no widget.
    if (id != nullptr && m_RefitData != nullptr && *id == m_RefitData->Id()) {
        RefreshPartStatus();
    }
}

void UIRefitItemBehaviour::OnClick(host::GameObject* clicked) {
    if (clicked == nullptr || m_RefitData == nullptr) {
        return;
    }
    EventManager& events = GameEntry::Event();
    RefitModel* refits = LookUpModel<RefitModel>();
    if (clicked == m_UpgradeBtn) {
        events.FireNow(this, EventID::BuyRefitPart, m_RefitData->Id());
    } else if (clicked == m_NoUsedBtn) {
        const Tab_Remould* row = m_RefitData->GetTableData();
        // A missing row gives 0, which matches no money type, so the tap raises nothing. Video and
        // real money need no branch here, because IsMoneyEnough returns true for them and the
        // greyed button stays off.
        const std::int32_t money = row != nullptr ? row->MoneyType() : 0;
        if (money == kDiamond) {
            events.Fire(this, UIEvent::LogicError, LogicError::DiamondNotEnough);
        } else if (money == kCoin) {
            events.Fire(this, UIEvent::CoinNotEnoughEvent);
            events.Fire(this, UIEvent::LogicError, LogicError::CoinNotEnough);
        }
    } else if (clicked == m_InstallBtn && refits != nullptr) {
        refits->EquipRefit(m_RefitData);
    } else if (clicked == m_UnloadBtn && refits != nullptr) {
        refits->UnloadRefit(m_RefitData);
    }
}

} // namespace brumbix
