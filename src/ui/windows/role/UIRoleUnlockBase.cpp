/*
 * Carries the common flow of the role purchase windows: take the role, colour the price buttons,
 * request the purchase and close once it succeeds. A purchase is only requested here, by an event
 * carrying the role id; the window stays open until the success event arrives. That event is heard
 * only between activation and deactivation, the same span in which the timer may run. Derived
 * windows call TakeRole before anything that needs the role and implement UpdateSecond to refresh
 * their own buttons.
 */
#include "ui/windows/role/UIRoleUnlockBase.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/role/RoleData.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/SpriteSource.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "platform/facade/PlatformManager.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/mainwindow/ShopShowParam.h"
#include "ui/main/widget/TextExtend.h"
#include "ui/main/window/UIInfo.h"

namespace brumbix {

namespace {

// Falls back to a fixed name when the window has no object, so that logging an error does not
// itself need one.
std::string WindowName(const UIWindow& window) {
    return window.WindowObject() != nullptr ? window.WindowObject()->Name()
                                            : std::string("role unlock window");
}

// Title and body text ids for the shop offer, one pair for each currency.
constexpr std::int32_t kDiamondShortTitle = 403004;
constexpr std::int32_t kDiamondShortText = 10046;
constexpr std::int32_t kCoinShortTitle = 10048;
constexpr std::int32_t kCoinShortText = 10047;

// Changes the image only if the sprite is found; on false the image keeps what it showed, and the
// caller decides what to do about it.
bool SetSprite(host::Image* image, const std::string& atlas, std::string_view sprite) {
    host::SpriteSource* sprites = GameEntry::Host().Ui().Sprites();
    if (image == nullptr || sprites == nullptr || sprites->FindSprite(atlas, sprite) == nullptr) {
        return false;
    }
    image->SetSpriteName(atlas, std::string(sprite));
    image->SetNativeSize();
    return true;
}

// The parameter is filled in before it is handed to the window and is not touched afterwards.
void OpenShop(EShopType type) {
    ShopShowParam* param = ShopShowParam::GetParam();
    param->type = type;
    GameEntry::UI().OpenWindowOwning(UIInfo::UIShopWindow, param, nullptr);
}

} // namespace

void UIRoleUnlockBase::OnInit() {
    UIWindow::OnInit();
    // The coin button's own colours are the affordable look; the short look is its disabled colour.
    const host::Button* coin = nullptr;
    if (const host::GameObject* root = WindowObject()) {
        for (host::Button* button : root->GetComponentsInChildren<host::Button>(true)) {
            // Keeps the current match when the name differs, so the last button named CoinBtn wins
            // if there are several.
            coin = button->GetGameObject().Name() == "CoinBtn" ? button : coin;
        }
    }
    // Without a coin button both looks start from a default colour block. The diamond button has
    // no colours of its own here: SetLook gives it the same two blocks.
    normalBlock = coin != nullptr ? coin->Colors() : host::ColorBlock{};
    disabledBlock = normalBlock;
    // The short look overrides the normal, highlighted and pressed colours together, because the
    // button stays pressable and would otherwise regain its usual colours under the pointer.
    disabledBlock.normal = disabledBlock.highlighted = disabledBlock.pressed = normalBlock.disabled;
}

void UIRoleUnlockBase::OnActivate() {
    GameEntry::Event().Subscribe(UIEvent::RoleUnlockSuccess,
                                 EventHandler::Of<&UIRoleUnlockBase::OnRoleUnlockSuccess>(this));
    // Any earlier timer goes first, so that a second activation cannot leave two timers calling
    // UpdateSecond with only one id kept.
    StopTimer();
    updateTimer = GameEntry::Timer().AddTimer(this, 1000, 0, [this] { UpdateSecond(); });
}

void UIRoleUnlockBase::OnDeactivate() {
    // The handler is built from the same method and object as in OnActivate, which is what
    // identifies the subscription to remove.
    GameEntry::Event().Unsubscribe(UIEvent::RoleUnlockSuccess,
                                   EventHandler::Of<&UIRoleUnlockBase::OnRoleUnlockSuccess>(this));
    StopTimer();
}

// The sentinel makes repeated calls harmless: UpdateSecond may stop the timer early, and
// OnDeactivate calls this again later.
void UIRoleUnlockBase::StopTimer() {
    if (updateTimer != kNoTimer) {
        GameEntry::Timer().Remove(updateTimer);
        updateTimer = kNoTimer;
    }
}

RoleData* UIRoleUnlockBase::TakeRole(ObjectRef userData, host::Image* roleImage, host::Text* name,
                                     host::Text* nameS, const std::string& carAtlas) {
    // Assigned before the check, so a wrong argument also clears a role kept from an earlier
    // opening, and Buy then logs and stops.
    m_RoleData = userData.As<RoleData>();
    if (m_RoleData == nullptr) {
        GameEntry::Logger().Error("{0}: the open argument is not a role record", WindowName(*this));
        return nullptr;
    }
    // With no matching picture the image is made fully transparent, so that it does not show
    // another role's picture or the layout's own.
    Utility::VexelAPI::SetAlpha(roleImage,
                                SetSprite(roleImage, carAtlas, m_RoleData->GetHeadImage()) ? 1.0f : 0.0f);
    TextExtend::SetLanguage(name, m_RoleData->GetRoleName());
    TextExtend::SetLanguage(nameS, m_RoleData->GetRoleName2());
    return m_RoleData;
}

// Without an account nothing is affordable. A currency other than coins or diamonds counts as
// affordable, so callers that care must check the type first. With a price of 500, a balance of
// 500 passes and 499 does not.
bool UIRoleUnlockBase::HasEnough(std::int32_t moneyType, double count) {
    const AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    if (account == nullptr) {
        return false;
    }
    if (moneyType == kCoin) {
        return account->GetCurrentCoin() >= count;
    }
    if (moneyType == kDiamond) {
        return static_cast<double>(account->GetCurrentDiamond()) >= count;
    }
    return true;
}

// Changes colours only and leaves the button pressable, which is how a player who is short still
// reaches the shop offer in Buy.
void UIRoleUnlockBase::SetLook(host::Button* button, host::Image* icon, bool affordable) const {
    if (button != nullptr) {
        button->SetColors(affordable ? normalBlock : disabledBlock);
    }
    Utility::VexelAPI::SetColor(icon,
                                affordable ? host::Color{1.0f, 1.0f, 1.0f, 1.0f} : disabledBlock.normal);
}

void UIRoleUnlockBase::SetMoneyIcon(host::Image* icon, const std::string& atlas, std::int32_t moneyType) {
    // The shipped atlas names its currencies plainly.
    SetSprite(icon, atlas, moneyType == kDiamond ? "diamond" : "coin");
}

void UIRoleUnlockBase::Buy(std::int32_t moneyType, double count) {
    if (m_RoleData == nullptr) {
        GameEntry::Logger().Error("{0}: no role to buy", WindowName(*this));
        return;
    }
    UIManager& ui = GameEntry::UI();
    // The balance is read at the moment of the press, not taken from the button's look. Other
    // currencies match neither branch, so nothing is fired or offered.
    if (moneyType == kDiamond) {
        if (HasEnough(kDiamond, count)) {
            GameEntry::Event().Fire(this, EventID::BuyRoleByDiamond, m_RoleData->Id());
        } else {
            UIManagerExtend::WarnWithOkAndCancel(ui, kDiamondShortTitle, kDiamondShortText,
                                                 [] { OpenShop(EShopType::ADForDiamond); });
        }
    } else if (moneyType == kCoin) {
        if (HasEnough(kCoin, count)) {
            GameEntry::Event().Fire(this, EventID::BuyRoleByCoin, m_RoleData->Id());
        } else {
            UIManagerExtend::WarnWithOkAndCancel(ui, kCoinShortTitle, kCoinShortText,
                                                 [] { OpenShop(EShopType::Resources); });
        }
    }
}

void UIRoleUnlockBase::OnRoleUnlockSuccess(ObjectRef, const GameEventArgs&) {
    // The id is copied before the window closes, so the logging afterwards uses no window state.
    // It is 0 when no role was taken.
    const std::int32_t roleId = m_RoleData != nullptr ? m_RoleData->Id() : 0;
    GameEntry::UI().CloseWindowInstance(this);
    PlatformManager::GetInstance().LogEventUnlockCar(roleId);
}

} // namespace brumbix
