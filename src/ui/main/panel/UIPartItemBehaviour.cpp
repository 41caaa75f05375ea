/*
 * Binds one part record at a time to a row and keeps the row drawn from it until it is unbound.
 * ShowUI subscribes to the refresh events, asks for the icon's atlas and draws everything once;
 * after that the handlers redraw what their event touches. HideUI undoes the binding by
 * unsubscribing, giving the atlas back and dropping the record. An atlas may arrive after the row
 * has moved on to another part, so requests carry m_BindSerial and are matched on arrival. Drawing
 * the price also stores upgradeCost, which the choice of button reads, so the price comes first.
 */
#include "ui/main/panel/UIPartItemBehaviour.h"

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/Saturate.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/gift/LimitGiftOpenControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/config/AssetDefine.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/parts/PartsData.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/RoleTable.h"
#include "host/HostServices.h"
#include "host/asset/SpriteAtlasAsset.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/SpriteSource.h"
#include "host/ui/UiSystem.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/widget/TextExtend.h"
#include "ui/main/window/UIInfo.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIPartItemBehaviour);

namespace {

// Text ids handed to TextExtend together with their numbers: the coins produced, the count of one
// unlock condition, and the level with its maximum.
constexpr std::int32_t kTextProduce = 3;
constexpr std::int32_t kTextCondition = 7;
constexpr std::int32_t kTextLevel = 13;
// Green and red dark enough to read on the row's cream.
constexpr host::Color kConditionMet{0.09f, 0.42f, 0.16f, 1.0f};
constexpr host::Color kConditionOpen{0.66f, 0.1f, 0.08f, 1.0f};

} // namespace

// Copies the four condition bindings so that they can be walked by index. The widgets have to be
// bound before this runs, or the array would hold empty ones.
void UIPartItemBehaviour::OnInit() {
    m_ArrayText = {m_UnlockDes1Text, m_UnlockDes2Text, m_UnlockDes3Text, m_UnlockDes4Text};
}

// Buttons are held as their objects: clicks arrive as the object pressed.
const WidgetTable<UIPartItemBehaviour>& UIPartItemBehaviour::Widgets() {
    using W = WidgetTable<UIPartItemBehaviour>;
    // The number after each member is its place in that bridge list, so it has to follow the order
    // in the row template; Texts 7 to 10, for instance, are the four condition lines. The table is
    // built on first use and shared by all rows.
    static const W table{
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_CostText>(0),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_CostDText>(1),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_NameText>(2),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_NameSText>(3),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_ProduceText>(4),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_ProgressText>(5),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_UnlockText>(6),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_UnlockDes1Text>(7),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_UnlockDes2Text>(8),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_UnlockDes3Text>(9),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_UnlockDes4Text>(10),
        W::Bind<BridgeList::Texts, &UIPartItemBehaviour::m_ProfitText>(11),
        W::Bind<BridgeList::Images, &UIPartItemBehaviour::m_ItemImage>(0),
        W::Bind<BridgeList::Images, &UIPartItemBehaviour::m_CoinImage>(1),
        W::Bind<BridgeList::Images, &UIPartItemBehaviour::m_MoneyImage>(2),
        W::Bind<BridgeList::Images, &UIPartItemBehaviour::m_MoneyDImage>(3),
        W::Bind<BridgeList::Images, &UIPartItemBehaviour::m_ProfitIconImage>(4),
        W::Bind<BridgeList::Buttons, &UIPartItemBehaviour::m_UpgradeBtn>(0),
        W::Bind<BridgeList::Buttons, &UIPartItemBehaviour::m_NoUsedBtn>(1),
        W::Bind<BridgeList::Sliders, &UIPartItemBehaviour::m_BarSlider>(0),
        W::Bind<BridgeList::ChildObjects, &UIPartItemBehaviour::m_FullLevelObj>(0),
        W::Bind<BridgeList::ChildObjects, &UIPartItemBehaviour::m_ProfitObj>(1),
        W::Bind<BridgeList::ChildObjects, &UIPartItemBehaviour::m_LevelFloatObj>(2),
    };
    return table;
}

void UIPartItemBehaviour::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIPartItemBehaviour::DestroyWidget() {
    Widgets().ResetAll(*this);
    // The array holds copies that are not in the table, so ResetAll does not reach them; left
    // alone they would still refer to the old widgets.
    m_ArrayText = {};
}

// Ends a binding that HideUI has not already ended. Without the unsubscribing, the event manager
// would keep handlers that point at a destroyed row. After HideUI the record is null and no atlas
// is held, so nothing is left to undo.
void UIPartItemBehaviour::OnTeardown() {
    if (m_PartData != nullptr) {
        Subscribe(false);
    }
    ReleaseAtlas();
    m_PartData = nullptr;
}

host::GameObject* UIPartItemBehaviour::UpgradeButton() const {
    return m_UpgradeBtn;
}

host::GameObject* UIPartItemBehaviour::NoUsedButton() const {
    return m_NoUsedBtn;
}

// One list serves both directions, so an unbinding takes off exactly what the binding put on, and
// a new event needs adding only here. Callers keep the two calls paired by testing m_PartData,
// which is set while the row is subscribed.
void UIPartItemBehaviour::Subscribe(bool on) {
    EventManager& events = GameEntry::Event();
    events.SetSubscribed(UIEvent::RefreshCoinProduce,
                         EventHandler::Of<&UIPartItemBehaviour::OnRefreshCoin>(this), on);
    events.SetSubscribed(UIEvent::RefreshPartLevel,
                         EventHandler::Of<&UIPartItemBehaviour::OnRefreshPartLevel>(this), on);
    events.SetSubscribed(UIEvent::RefreshRoleGrowLevel,
                         EventHandler::Of<&UIPartItemBehaviour::OnRefreshGrowLevel>(this), on);
    events.SetSubscribed(UIEvent::RefreshPartUnlock,
                         EventHandler::Of<&UIPartItemBehaviour::OnRefreshPartUnlock>(this), on);
    events.SetSubscribed(UIEvent::RefreshPartUnlockProgress,
                         EventHandler::Of<&UIPartItemBehaviour::OnRefreshPartUnlockProgress>(this), on);
}

// A row that is still bound goes through HideUI first, so that its events are not subscribed twice
// and the former atlas is given back. The record is only borrowed and has to outlive the binding.
// With a null record the row stays unbound and nothing is drawn.
void UIPartItemBehaviour::ShowUI(PartsData* partData) {
    if (m_PartData != nullptr) {
        HideUI();
    }
    m_PartData = partData;
    if (m_PartData == nullptr) {
        GameEntry::Logger().Error("部件数据无效");
        return;
    }
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), true);
    }
    Subscribe(true);
    // Raised before the atlas is asked for, so that the request carries this binding's own number.
    // A first binding gets 1, HideUI makes it 2 and the next binding 3; an atlas asked for under 1
    // is then known to be late.
    ++m_BindSerial;
    // A role that is not in the table leaves the path empty, and both icon branches below are then
    // skipped.
    if (const Tab_Role* role = GameEntry::Table().Role().Item(m_PartData->RoleId())) {
        m_AssetPath = Format(AssetDefine::AtlasPath, role->AtlasPath());
    }
    if (!m_AssetPath.empty() && !GameEntry::Resource().InContent(m_AssetPath)) {
        // Not in the archives: the role's atlas built from content/Art serves the icon by name, as the
        // window art is served; a role without one goes without an icon rather than fail each time.
        m_AssetPath.clear();
        const Tab_Role* role = GameEntry::Table().Role().Item(m_PartData->RoleId());
        host::SpriteSource* sprites = GameEntry::Host().Ui().Sprites();
        const std::string icon = m_PartData->GetPartIcon();
        const bool found = role != nullptr && sprites != nullptr &&
                           Utility::HostkitAPI::Present(m_ItemImage) &&
                           sprites->FindSprite(role->AtlasPath(), icon) != nullptr;
        if (found) {
            m_ItemImage->SetSpriteName(role->AtlasPath(), icon);
            m_ItemImage->SetNativeSize();
        }
        // The row is reused, so alpha is set both ways: 0 keeps a former part's picture from
        // showing, and 1 undoes a 0 left by a part without an icon.
        Utility::VexelAPI::SetAlpha(m_ItemImage, found ? 1.0f : 0.0f);
    }
    if (!m_AssetPath.empty()) {
        // The callback captures a handle to the component instead of this, because the load can
        // finish after the row is gone. The row is looked up again through the component when the
        // answer comes.
        host::Handle<host::Component> self(BaseWindow());
        GameEntry::Resource().LoadAsset(
            m_AssetPath, host::AssetKind::SpriteAtlas, std::any(AtlasRequest{m_AssetPath, m_BindSerial}),
            [self](const std::shared_ptr<host::Asset>& asset, const std::any& userData) {
                auto* component = static_cast<VexelBehaviour*>(self.Get());
                auto* row = component != nullptr
                                ? dynamic_cast<UIPartItemBehaviour*>(component->UIModuleInstance())
                                : nullptr;
                if (row != nullptr) {
                    row->OnAtlasArrived(asset, userData);
                } else if (const auto* request = std::any_cast<AtlasRequest>(&userData); request && asset) {
                    // No row is left to take the atlas, so its reference is given back here, under
                    // the path the request carried.
                    GameEntry::Resource().UnloadAsset(request->path);
                }
            });
    }
    TextExtend::SetLanguage(m_NameText, m_PartData->GetPartName());
    TextExtend::SetLanguage(m_NameSText, m_PartData->GetPartName2());
    // RefreshPartLevel returns at once for a locked part, and RefreshLockState then hides the
    // level widgets and lists the conditions. SetProfitInfo has to come last: RefreshLockState
    // switches the profit object on for an unlocked part, and SetProfitInfo switches it off again
    // unless there is a reward to show.
    RefreshPartLevel();
    RefreshLockState();
    RefreshButtonState();
    SetProfitInfo();
}

// Keeps the atlas only if it is of the right kind, was asked for by the present binding, and none
// is held yet. Otherwise its reference goes back under the request's own path, since m_AssetPath
// may by then belong to another part or be empty.
void UIPartItemBehaviour::OnAtlasArrived(const std::shared_ptr<host::Asset>& asset,
                                         const std::any& userData) {
    const auto* request = std::any_cast<AtlasRequest>(&userData);
    if (request == nullptr) {
        return;
    }
    const auto atlas = host::AssetAs<host::SpriteAtlasAsset>(asset);
    if (!atlas || request->serial != m_BindSerial || m_PartData == nullptr || m_AtlasHeld) {
        // Only a load that gave an asset holds a reference to give back.
        if (asset) {
            GameEntry::Resource().UnloadAsset(request->path);
        }
        return;
    }
    // Set before the sprite is looked up, because the reference is held even when the icon turns
    // out to be missing; ReleaseAtlas gives it back on unbinding.
    m_AtlasHeld = true;
    const std::string icon = m_PartData->GetPartIcon();
    if (!atlas->GetSprite(icon)) {
        GameEntry::Logger().Error("{0} 精灵图片不存在 ", icon);
        Utility::VexelAPI::SetAlpha(m_ItemImage, 0.0f);
        return;
    }
    if (m_ItemImage != nullptr && !m_ItemImage->IsDestroyed()) {
        Utility::VexelAPI::SetAlpha(m_ItemImage, 1.0f);
        const Tab_Role* role = GameEntry::Table().Role().Item(m_PartData->RoleId());
        m_ItemImage->SetSpriteName(role != nullptr ? role->AtlasPath() : atlas->Name(), icon);
        m_ItemImage->SetNativeSize();
    }
}

// Reads m_AssetPath, so it has to run before the path is cleared. Clearing the flag makes a second
// call do nothing, and the Exists test keeps a late teardown from reaching for a game entry that
// is gone.
void UIPartItemBehaviour::ReleaseAtlas() {
    if (m_AtlasHeld && !m_AssetPath.empty() && GameEntry::Exists()) {
        GameEntry::Resource().UnloadAsset(m_AssetPath);
    }
    m_AtlasHeld = false;
}

// May also be called on an unbound row, as the list does before filling its rows: the object is
// hidden, and the unsubscribing and the atlas release are skipped.
void UIPartItemBehaviour::HideUI() {
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), false);
    }
    if (m_PartData != nullptr) {
        Subscribe(false);
    }
    ReleaseAtlas();
    // An atlas still on its way now carries an old serial, so OnAtlasArrived gives it back instead
    // of drawing it.
    ++m_BindSerial;
    m_PartData = nullptr;
    m_AssetPath.clear();
}

void UIPartItemBehaviour::RegisterGuide() {
    if (GuideModel* guide = GameEntry::Model().GetModel<GuideModel>()) {
        // The key is the class name, which is the same for every row, so the part list calls this
        // for its first row only.
        guide->RegisterGuide(kClassName, m_UpgradeBtn);
    }
}

void UIPartItemBehaviour::ShowPartTip() {
    if (m_UpgradeBtn != nullptr) {
        GameEntry::UI().OpenWindow(UIInfo::UIPartUnlockTipWindow, ObjectRef(&m_UpgradeBtn->GetTransform()),
                                   nullptr);
    }
}

// The pressed object is compared by address with the two bound buttons; a press on anything else
// is ignored.
void UIPartItemBehaviour::OnClick(host::GameObject* clicked) {
    if (clicked == nullptr) {
        return;
    }
    if (clicked == m_UpgradeBtn) {
        OnClickUpgradeBtn();
    } else if (clicked == m_NoUsedBtn) {
        OnClickNoUsedBtn();
    }
}

// Takes no coins and changes no level itself. It closes the unlock tip if that is open, shows the
// click effect at the button and passes the part's id on with ClickPartButton; the row redraws
// when a RefreshPartLevel event for the part comes back.
void UIPartItemBehaviour::OnClickUpgradeBtn() {
    if (m_PartData == nullptr || m_PartData->IsLock()) {
        return;
    }
    UIManager& ui = GameEntry::UI();
    if (ui.IsUIShow(UIInfo::UIPartUnlockTipWindow)) {
        ui.CloseWindow(UIInfo::UIPartUnlockTipWindow);
    }
    if (m_UpgradeBtn != nullptr) {
        ui.OpenWindow(UIInfo::UIClickFXWindow, ObjectRef(&m_UpgradeBtn->GetTransform()), nullptr);
    }
    EventManager& events = GameEntry::Event();
    events.FireNow(this, UIEvent::ClickPartButton, m_PartData->Id());
    events.Fire(this, EventID::CheckInsertAd);
}

// This button takes the upgrade button's place while the coins fall short of the price, so a press
// only reports the shortage, once as a UI event and once as a logic error.
void UIPartItemBehaviour::OnClickNoUsedBtn() {
    EventManager& events = GameEntry::Event();
    events.Fire(this, UIEvent::CoinNotEnoughEvent);
    events.Fire(this, UIEvent::LogicError, LogicError::CoinNotEnough);
}

// Draws the level side of an unlocked part: bar, level text, price and buttons. A locked part is
// left to RefreshLockState, which hides these widgets.
void UIPartItemBehaviour::RefreshPartLevel() {
    if (m_PartData == nullptr || m_PartData->IsLock()) {
        return;
    }
    Utility::VexelAPI::SetSlider(m_BarSlider, std::clamp(m_PartData->GetProgress(), 0.0f, 1.0f));
    TextExtend::SetLanguage(m_ProgressText, kTextLevel, -1,
                            {ToText(m_PartData->CurrentLevel()), ToText(m_PartData->GetMaxLevel())});
    // The price first: the buy button compares the coins with it.
    RefreshCostAndProduce();
    // Nothing more can be bought at full level, so both buttons give way to the full-level object.
    if (m_PartData->IsFullLevel()) {
        Utility::HostkitAPI::SetActive(m_UpgradeBtn, false);
        Utility::HostkitAPI::SetActive(m_NoUsedBtn, false);
        Utility::HostkitAPI::SetActive(m_FullLevelObj, true);
    } else {
        RefreshButtonState();
        Utility::HostkitAPI::SetActive(m_FullLevelObj, false);
    }
}

void UIPartItemBehaviour::RefreshCostAndProduce() {
    if (m_PartData == nullptr || m_PartData->IsLock()) {
        return;
    }
    const double produce = m_PartData->GetProduce();
    if (m_PartData->IsFullLevel()) {
        Utility::VexelAPI::SetText(m_CostText, std::string());
        Utility::VexelAPI::SetText(m_CostDText, std::string());
    } else {
        // The numeric value of the grow level is the multiplier; without a game model
        // EGrowLevel::Ten is used.
        const GameModel* gameModel = LookUpModel<GameModel>();
        const auto step =
            static_cast<std::uint64_t>(gameModel != nullptr ? gameModel->GrowLevel() : EGrowLevel::Ten);
        // A negative cost is raised to 0 before the cast, since -1 as an unsigned 64-bit value
        // would be 2^64 - 1. A cost of 250 with a step value of 10 gives a price of 2500.
        const auto cost = static_cast<std::uint64_t>(std::max<std::int64_t>(m_PartData->GetUpgradeCost(), 0));
        // Kept as a number beside the formatted text, because RefreshButtonState compares the
        // coins with it.
        upgradeCost = static_cast<double>(Saturate::Mul(cost, step));
        const std::string price = Utility::Common::FormatNumber(upgradeCost);
        Utility::VexelAPI::SetText(m_CostText, price);
        Utility::VexelAPI::SetText(m_CostDText, price);
    }
    TextExtend::SetLanguage(m_ProduceText, kTextProduce, -1, {Utility::Common::FormatNumber(produce)});
}

// Shows one of the two buttons and hides the other. Having exactly the price is enough: against a
// price of 500, 500 coins show the upgrade button and 499 the other one. Without an account model
// the coins count as 0. At full level it returns early, so the hidden buttons stay hidden.
void UIPartItemBehaviour::RefreshButtonState() {
    if (m_PartData == nullptr || m_PartData->IsLock() || m_PartData->IsFullLevel()) {
        return;
    }
    AccountModel* accountModel = LookUpModel<AccountModel>();
    const double coins = accountModel != nullptr ? accountModel->GetCurrentCoin() : 0.0;
    const bool affordable = coins >= upgradeCost;
    Utility::HostkitAPI::SetActive(m_UpgradeBtn, affordable);
    Utility::HostkitAPI::SetActive(m_NoUsedBtn, !affordable);
    Utility::HostkitAPI::SetActive(m_FullLevelObj, false);
}

// Switches the row between its locked face, with the condition lines, and its unlocked one, with
// bar, level and production. The condition lines are switched on together here, but OnUnlockText
// then hides them all and shows only those it fills.
void UIPartItemBehaviour::RefreshLockState() {
    if (m_PartData == nullptr) {
        return;
    }
    const bool locked = m_PartData->IsLock();
    for (host::Text* line : m_ArrayText) {
        Utility::HostkitAPI::SetActive(line, locked);
    }
    Utility::HostkitAPI::SetActive(m_UnlockText, locked);
    Utility::HostkitAPI::SetActive(m_CoinImage, !locked);
    Utility::HostkitAPI::SetActive(m_BarSlider, !locked);
    Utility::HostkitAPI::SetActive(m_ProduceText, !locked);
    Utility::HostkitAPI::SetActive(m_ProgressText, !locked);
    Utility::HostkitAPI::SetActive(m_ProfitObj, !locked);
    if (locked) {
        Utility::HostkitAPI::SetActive(m_UpgradeBtn, false);
        Utility::HostkitAPI::SetActive(m_FullLevelObj, false);
        Utility::HostkitAPI::SetActive(m_NoUsedBtn, false);
        OnUnlockText();
    } else {
        // A row unlocked a moment ago has no price yet.
        RefreshCostAndProduce();
        RefreshButtonState();
    }
}

// Hides every line first, so that text left from an earlier part does not stay. Line i belongs to
// condition i: with six conditions the first four are listed, and a condition missing from the
// culture table leaves its line hidden without moving the later ones up.
void UIPartItemBehaviour::OnUnlockText() {
    for (host::Text* line : m_ArrayText) {
        Utility::HostkitAPI::SetActive(line, false);
    }
    if (m_PartData == nullptr) {
        return;
    }
    const Culture_TableLoader& culture = GameEntry::Table().Culture();
    const ItemList& conditions = m_PartData->GetUnlockItem();
    const std::vector<std::int32_t>& finished = m_PartData->FinishList();
    const std::size_t count = std::min(conditions.size(), m_ArrayText.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t id = conditions[i]->ItemId();
        host::Text* line = m_ArrayText[i];
        if (line == nullptr || !culture.Contains(id)) {
            continue;
        }
        // A condition counts as met when its item id is in the record's finish list; the wording
        // is the same either way and only the colour differs.
        const bool met = std::find(finished.begin(), finished.end(), id) != finished.end();
        Utility::VexelAPI::SetColor(line, met ? kConditionMet : kConditionOpen);
        TextExtend::SetRichLanguage(line, kTextCondition, culture.Item(id)->PartName(),
                                    {ToText(conditions[i]->ItemCount())});
        Utility::HostkitAPI::SetActive(line, true);
    }
}

// Starts from hidden, so each early return leaves the profit object off. It is shown only for an
// unlocked part that the gift control picks out by role and part id, and only when there is a
// reward item to count.
void UIPartItemBehaviour::SetProfitInfo() {
    Utility::HostkitAPI::SetActive(m_ProfitObj, false);
    if (m_PartData == nullptr || m_PartData->IsLock()) {
        return;
    }
    const LimitGiftOpenControl& gifts = GameEntry::Control().GetControl<LimitGiftOpenControl>();
    if (!gifts.IsCloseTriggerPart(m_PartData->RoleId(), m_PartData->Id())) {
        return;
    }
    if (const Pooled<ItemInfo> reward = gifts.GetShowProfitItem()) {
        Utility::HostkitAPI::SetActive(m_ProfitObj, true);
        Utility::VexelAPI::SetText(m_ProfitText.Get(), "x" + Utility::Common::FormatNumber(
                                                                 static_cast<double>(reward->ItemCount())));
    }
}

// Coins are shared by all parts, so no argument is tested and every bound row checks its buttons
// again, against the price it last worked out.
void UIPartItemBehaviour::OnRefreshCoin(ObjectRef, const GameEventArgs&) {
    RefreshButtonState();
}

// The grow level belongs to no single part, so every bound row works out its price again without
// testing an id.
void UIPartItemBehaviour::OnRefreshGrowLevel(ObjectRef, const GameEventArgs&) {
    RefreshCostAndProduce();
}

// Here DataT is the part's id and DataK the number shown as +N. The two unlock events below carry
// the role's id in DataT and the part's id in DataK, so the tests are not interchangeable.
void UIPartItemBehaviour::OnRefreshPartLevel(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(UIEvent::RefreshPartLevel, e);
    if (data == nullptr || m_PartData == nullptr || data->DataT != m_PartData->Id()) {
        return;
    }
    // The text rises from its own anchor, or from the upgrade button when the template has no
    // anchor.
    if (host::GameObject* from = m_LevelFloatObj != nullptr ? m_LevelFloatObj : m_UpgradeBtn) {
        UIManagerExtend::FleetText(from->GetTransform(), "+" + ToText(data->DataK));
    }
    RefreshPartLevel();
}

void UIPartItemBehaviour::OnRefreshPartUnlock(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(UIEvent::RefreshPartUnlock, e);
    if (data == nullptr || m_PartData == nullptr || data->DataT != m_PartData->RoleId() ||
        data->DataK != m_PartData->Id()) {
        return;
    }
    // The lock state comes first to bring the unlocked widgets back, then the level fills them.
    // SetProfitInfo follows RefreshLockState for the same reason as in ShowUI.
    RefreshLockState();
    RefreshPartLevel();
    SetProfitInfo();
    // The part the player just opened up gets the pointer at its button, while its row is on screen.
    const host::GameObject* row = BaseWindow() != nullptr ? &BaseWindow()->GetGameObject() : nullptr;
    // Rows stay bound while their panel is hidden, so being bound does not mean being visible; the
    // object and all its parents have to be active.
    if (!m_PartData->IsLock() && row != nullptr && row->ActiveInHierarchy()) {
        ShowPartTip();
    }
}

// Progress touches only the conditions, so the rest of the row is not redrawn.
void UIPartItemBehaviour::OnRefreshPartUnlockProgress(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(UIEvent::RefreshPartUnlockProgress, e);
    if (data == nullptr || m_PartData == nullptr || data->DataT != m_PartData->RoleId() ||
        data->DataK != m_PartData->Id()) {
        return;
    }
    OnUnlockText();
}

} // namespace brumbix
