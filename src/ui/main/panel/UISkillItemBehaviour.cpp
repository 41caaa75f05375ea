/*
 * Shows one skill with its upgrade price, level and present effect, and raises events when it is
 * tapped. ShowUI stores the skill, subscribes, then calls RefreshSkillLevel for price, buttons and
 * level bars and RefreshProduce for the effect text; later events repeat the part they concern.
 * Subscriptions last as long as m_SkillData is set, and both HideUI and OnTeardown end them.
 * RefreshSkillLevel stores upgradeCost, which RefreshButtonState compares with the coins. It may
 * also hide the row and clear m_SkillData, so callers must test the pointer again afterwards.
 */
#include "ui/main/panel/UISkillItemBehaviour.h"

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/parts/PartsData.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/skill/SkillData.h"
#include "game/state/table/RoleTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "platform/analytics/UMengManager.h"
#include "platform/facade/PlatformManager.h"
#include "ui/main/widget/TextExtend.h"
#include "ui/main/window/UIInfo.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UISkillItemBehaviour);

namespace {

// Language text ids for the effect line, one for each skill type; each text takes a single
// formatted value.
constexpr std::int32_t kTextOfflineRate = 10015;
constexpr std::int32_t kTextOfflineTime = 10017;
constexpr std::int32_t kTextTap = 10019;
constexpr std::int32_t kTextPart = 10021;

bool Shown(const host::Image* image) {
    // An unbound image counts as not shown.
    return image != nullptr && image->GetGameObject().ActiveSelf();
}

} // namespace

const WidgetTable<UISkillItemBehaviour>& UISkillItemBehaviour::Widgets() {
    using W = WidgetTable<UISkillItemBehaviour>;
    // Indices count separately within each bridge list. The five sliders must keep their order,
    // because their position decides which level each one stands for.
    static const W table{
        W::Bind<BridgeList::Texts, &UISkillItemBehaviour::m_CostText>(0),
        W::Bind<BridgeList::Texts, &UISkillItemBehaviour::m_CostDText>(1),
        W::Bind<BridgeList::Texts, &UISkillItemBehaviour::m_NameText>(2),
        W::Bind<BridgeList::Texts, &UISkillItemBehaviour::m_ProduceText>(3),
        W::Bind<BridgeList::Texts, &UISkillItemBehaviour::m_DescText>(4),
        W::Bind<BridgeList::Images, &UISkillItemBehaviour::m_ItemImage>(0),
        W::Bind<BridgeList::Images, &UISkillItemBehaviour::m_VideoImage>(1),
        W::Bind<BridgeList::Images, &UISkillItemBehaviour::m_MoneyImage>(2),
        W::Bind<BridgeList::Images, &UISkillItemBehaviour::m_VideoDImage>(3),
        W::Bind<BridgeList::Images, &UISkillItemBehaviour::m_MoneyDImage>(4),
        W::Bind<BridgeList::Buttons, &UISkillItemBehaviour::m_UseBtn>(0),
        W::Bind<BridgeList::Buttons, &UISkillItemBehaviour::m_NoUseBtn>(1),
        W::Bind<BridgeList::Sliders, &UISkillItemBehaviour::m_Bar1Slider>(0),
        W::Bind<BridgeList::Sliders, &UISkillItemBehaviour::m_Bar2Slider>(1),
        W::Bind<BridgeList::Sliders, &UISkillItemBehaviour::m_Bar3Slider>(2),
        W::Bind<BridgeList::Sliders, &UISkillItemBehaviour::m_Bar4Slider>(3),
        W::Bind<BridgeList::Sliders, &UISkillItemBehaviour::m_Bar5Slider>(4),
        W::Bind<BridgeList::ChildObjects, &UISkillItemBehaviour::m_FullLevelObj>(0),
    };
    return table;
}

void UISkillItemBehaviour::OnInit() {
    // Gathers the bound sliders in level order, so entry 0 stands for level 1 and entry 4 for
    // level 5. It copies what is bound at this moment, so the widgets must be bound before it
    // runs.
    m_ArrSlider = {m_Bar1Slider, m_Bar2Slider, m_Bar3Slider, m_Bar4Slider, m_Bar5Slider};
}

void UISkillItemBehaviour::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UISkillItemBehaviour::DestroyWidget() {
    Widgets().ResetAll(*this);
    // The array holds its own copies of the sliders, which resetting the widgets does not clear.
    m_ArrSlider = {};
}

void UISkillItemBehaviour::OnTeardown() {
    // Only a row with a skill is subscribed. The handlers are bound to this object and must be
    // removed before it goes; a row already hidden has nothing left to remove.
    if (m_SkillData != nullptr) {
        Subscribe(false);
    }
    m_Icon.Release();
    m_SkillData = nullptr;
}

host::GameObject* UISkillItemBehaviour::UseButton() const {
    return m_UseBtn;
}

host::GameObject* UISkillItemBehaviour::NoUseButton() const {
    return m_NoUseBtn;
}

void UISkillItemBehaviour::Subscribe(bool on) {
    EventManager& events = GameEntry::Event();
    events.SetSubscribed(UIEvent::RefreshCoinProduce,
                         EventHandler::Of<&UISkillItemBehaviour::OnRefreshCoin>(this), on);
    events.SetSubscribed(UIEvent::RefreshSkillLevel,
                         EventHandler::Of<&UISkillItemBehaviour::OnRefreshSkillLevel>(this), on);
    events.SetSubscribed(UIEvent::RefreshPartProduce,
                         EventHandler::Of<&UISkillItemBehaviour::OnRefreshPartProduce>(this), on);
    // These three events share one handler, as each carries a skill id and asks for the same
    // redraw of the effect text.
    for (const UIEvent id :
         {UIEvent::RefreshCoinClickProduce, UIEvent::RefreshOffineProduce, UIEvent::RefreshOffineTime}) {
        events.SetSubscribed(id, EventHandler::Of<&UISkillItemBehaviour::OnRefreshSkillValue>(this), on);
    }
}

void UISkillItemBehaviour::ShowUI(SkillData* skillData) {
    // Hiding first removes the previous skill's subscriptions and icon; after the pointer is
    // overwritten nothing would show that they were still held.
    if (m_SkillData != nullptr) {
        HideUI();
    }
    m_SkillData = skillData;
    if (m_SkillData == nullptr) {
        GameEntry::Logger().Error("技能数据为空!");
        // HideUI ran above only if the row held a skill, so a row that was empty before is
        // switched off here.
        if (BaseWindow() != nullptr) {
            Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), false);
        }
        return;
    }
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), true);
    }
    Subscribe(true);
    const AccountModel* account = LookUpModel<AccountModel>();
    // The atlas is that of the role the player currently uses, not of the role named by the skill.
    // Without an account or table row an empty path is passed on.
    const Tab_Role* role =
        account != nullptr ? GameEntry::Table().Role().Item(account->GetCurrentRoleId()) : nullptr;
    m_Icon.Show(m_ItemImage, role != nullptr ? role->AtlasPath() : std::string(), m_SkillData->GetSkillIcon(),
                "资源加载失败-{1}");
    // RefreshSkillLevel turns these bars on only for part skills with at least two levels, so a
    // reused row must start with all of them off.
    for (host::Slider* pip : m_ArrSlider) {
        Utility::HostkitAPI::SetActive(pip, false);
    }
    RefreshSkillLevel();
    // RefreshSkillLevel hides the row and clears the skill when a role's skill is at full level,
    // so the pointer is tested again.
    if (m_SkillData != nullptr) {
        RefreshProduce();
    }
}

void UISkillItemBehaviour::HideUI() {
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), false);
    }
    if (m_SkillData != nullptr) {
        // The subscription has to end while m_SkillData is still set, since that pointer is the
        // record of it.
        Subscribe(false);
    }
    m_SkillData = nullptr;
    m_Icon.Release();
    upgradeCost = 0.0;
}

void UISkillItemBehaviour::RegisterGuide() {
    if (GuideModel* guide = LookUpModel<GuideModel>()) {
        guide->RegisterGuide(kClassName, m_UseBtn);
    }
}

void UISkillItemBehaviour::RefreshSkillLevel() {
    if (m_SkillData == nullptr) {
        return;
    }
    // A finished skill that belongs to a role leaves the list. One with role id 0 stays and shows
    // the full-level mark further down.
    if (m_SkillData->GetRoleId() != 0 && m_SkillData->IsFullLevel()) {
        HideUI();
        return;
    }
    TextExtend::SetLanguage(m_NameText, m_SkillData->GetName2());
    TextExtend::SetLanguage(m_DescText, m_SkillData->GetName());
    const float cost = m_SkillData->GetUpgradeCost();
    // Written as a negated test so that zero, a negative cost and NaN all mean payment by video.
    // upgradeCost then becomes 0, which any balance from zero up covers, so the use button is the
    // one shown.
    const bool video = !(cost > 0.0f);
    upgradeCost = video ? 0.0 : static_cast<double>(cost);
    Utility::HostkitAPI::SetActive(m_VideoImage, video);
    Utility::HostkitAPI::SetActive(m_VideoDImage, video);
    Utility::HostkitAPI::SetActive(m_MoneyImage, !video);
    Utility::HostkitAPI::SetActive(m_MoneyDImage, !video);
    const std::string price = video ? std::string() : Utility::Common::FormatNumber(upgradeCost);
    // The same text goes to the usable and the greyed button, since either can appear when the
    // coins change. For a video it is empty.
    Utility::VexelAPI::SetText(m_CostText, price);
    Utility::VexelAPI::SetText(m_CostDText, price);
    if (m_SkillData->IsFullLevel()) {
        Utility::HostkitAPI::SetActive(m_UseBtn, false);
        Utility::HostkitAPI::SetActive(m_NoUseBtn, false);
        Utility::HostkitAPI::SetActive(m_FullLevelObj, true);
    } else {
        // Reads upgradeCost, so it must come after the cost is stored above.
        RefreshButtonState();
        Utility::HostkitAPI::SetActive(m_FullLevelObj, false);
    }
    const std::int32_t maxLevel = m_SkillData->GetMaxLevel();
    // Level bars apply only to part skills with two or more levels; for the others ShowUI has left
    // them off.
    if (m_SkillData->GetSkillType() != ESkillType::PartSkillLevel || maxLevel < 2) {
        return;
    }
    for (std::size_t i = 0; i < m_ArrSlider.size(); ++i) {
        const auto pip = static_cast<std::int32_t>(i);
        // At level 2 of 4, bars 0 and 1 are full, 2 and 3 are shown empty, and bar 4 is hidden. A
        // maximum above five still shows five bars.
        const bool reached = pip < m_SkillData->CurrentLevel();
        Utility::HostkitAPI::SetActive(m_ArrSlider[i], reached || pip < maxLevel);
        if (reached || pip < maxLevel) {
            Utility::VexelAPI::SetSlider(m_ArrSlider[i], reached ? 1.0f : 0.0f);
        }
    }
}

void UISkillItemBehaviour::RefreshButtonState() {
    // A locked skill keeps its buttons as they are, and at full level RefreshSkillLevel has turned
    // both off, which a coin event must not undo.
    if (m_SkillData == nullptr || m_SkillData->IsLock() || m_SkillData->IsFullLevel()) {
        return;
    }
    const AccountModel* account = LookUpModel<AccountModel>();
    const double coins = account != nullptr ? account->GetCurrentCoin() : 0.0;
    // A balance equal to the cost is enough. Without an account the balance is 0, so only a skill
    // paid by video stays usable.
    const bool affordable = coins >= upgradeCost;
    Utility::HostkitAPI::SetActive(m_UseBtn, affordable);
    Utility::HostkitAPI::SetActive(m_NoUseBtn, !affordable);
}

void UISkillItemBehaviour::RefreshProduce() {
    if (m_SkillData == nullptr) {
        return;
    }
    // Besides drawing the text, this method reports the level to analytics for the first three
    // skill types, so an added call to it would also add a report.
    UMengManager* analytics = PlatformManager::GetInstance().GetUMengManager();
    const std::int32_t level = m_SkillData->CurrentLevel();
    switch (m_SkillData->GetSkillType()) {
    case ESkillType::OffLineProduce:
        if (analytics != nullptr) {
            analytics->UMengUpgradeOfflineProduce(level);
        }
        // The stored value is in hundredths: 250 is shown as 2.5. The cast to float comes before
        // the division and keeps the fraction.
        TextExtend::SetLanguage(
            m_ProduceText, kTextOfflineRate, -1,
            {Utility::Common::FormatNumber(static_cast<float>(m_SkillData->GetProduce()) / 100.0f)});
        break;
    case ESkillType::OffLineTime:
        if (analytics != nullptr) {
            analytics->UMengUpgradeOfflineTime(level);
        }
        // FormatTime is given a whole number, so any fraction in the value is cut off.
        TextExtend::SetLanguage(
            m_ProduceText, kTextOfflineTime, -1,
            {Utility::Common::FormatTime(static_cast<std::int32_t>(m_SkillData->GetProduce()))});
        break;
    case ESkillType::ClickCoinProduce: {
        if (analytics != nullptr) {
            analytics->UMengUpgradeCoinProduce(level);
        }
        const GameModel* game = LookUpModel<GameModel>();
        // The amount per tap is read from the game model and not from this skill; without the
        // model it shows as 0.
        const double perTap = game != nullptr ? static_cast<double>(game->ClickCoinProduce()) : 0.0;
        TextExtend::SetLanguage(m_ProduceText, kTextTap, -1, {Utility::Common::FormatNumber(perTap)});
        break;
    }
    case ESkillType::PartSkillLevel: {
        PartsModel* parts = LookUpModel<PartsModel>();
        const PartsData* part = parts != nullptr ? parts->Get(m_SkillData->PartId()) : nullptr;
        // The value shown is the part's production. If the part is not found, the text stays as it
        // was.
        if (part != nullptr) {
            TextExtend::SetLanguage(m_ProduceText, kTextPart, -1,
                                    {Utility::Common::FormatNumber(part->GetProduce())});
        }
        break;
    }
    default:
        break;
    }
}

bool UISkillItemBehaviour::AsksForVideo(host::GameObject* clicked) const {
    // The video icon exists once for each button, so each button is judged by its own icon.
    return (clicked == m_UseBtn && Shown(m_VideoImage)) || (clicked == m_NoUseBtn && Shown(m_VideoDImage));
}

void UISkillItemBehaviour::OnClick(host::GameObject* clicked) {
    if (clicked == nullptr) {
        return;
    }
    EventManager& events = GameEntry::Event();
    // A tap that asks for a video skips this event; any other tap raises it, even on a row without
    // a skill.
    if (!AsksForVideo(clicked)) {
        events.Fire(this, EventID::CheckInsertAd);
    }
    if (m_SkillData == nullptr) {
        return;
    }
    if (clicked == m_UseBtn) {
        // The row itself changes neither coins nor level. It passes on the button's transform and
        // the skill id, and redraws when an event reports the new level.
        GameEntry::UI().OpenWindow(UIInfo::UIClickSkillWindow, ObjectRef(&m_UseBtn->GetTransform()), nullptr);
        events.Fire(this, UIEvent::ClickSkillButton, m_SkillData->Id());
    } else if (clicked == m_NoUseBtn) {
        // Reached when the coins do not cover the cost; nothing is bought.
        events.Fire(this, UIEvent::CoinNotEnoughEvent);
        events.Fire(this, UIEvent::LogicError, LogicError::CoinNotEnough);
    }
}

void UISkillItemBehaviour::OnRefreshCoin(ObjectRef, const GameEventArgs&) {
    // Runs on each coin change while subscribed, so it only switches the two buttons and leaves
    // price and level alone.
    RefreshButtonState();
}

void UISkillItemBehaviour::OnRefreshSkillLevel(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(UIEvent::RefreshSkillLevel, e);
    // Here the skill id is the second value of the pair, DataT. Rows showing other skills ignore
    // the event.
    if (data != nullptr && m_SkillData != nullptr && data->DataT == m_SkillData->Id()) {
        RefreshSkillLevel();
    }
}

void UISkillItemBehaviour::OnRefreshPartProduce(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(UIEvent::RefreshPartProduce, e);
    // This event is matched by part, with the part id in the first value, DataK, and not by skill
    // id.
    if (data != nullptr && m_SkillData != nullptr && data->DataK == m_SkillData->PartId()) {
        RefreshProduce();
    }
}

void UISkillItemBehaviour::OnRefreshSkillValue(ObjectRef, const GameEventArgs& e) {
    // One handler serves three events, so the expected id is taken from the event itself to read
    // its payload.
    const auto* data = EventArgsAs<int>(static_cast<UIEvent>(e.Id()), e);
    if (data != nullptr && m_SkillData != nullptr && data->Data == m_SkillData->Id()) {
        RefreshProduce();
    }
}

} // namespace brumbix
