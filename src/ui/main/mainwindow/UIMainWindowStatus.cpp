// The main window's status displays: balances, production, progress, the grow step icon, prestige,
// badges, boost timers, the skill red dot and the notice line.
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/visual/IRoadSpeed.h"
#include "game/state/account/AccountData.h"
#include "game/state/account/AccountModel.h"
#include "game/state/daytask/DayTaskModel.h"
#include "game/state/doublead/DoubleFromADModel.h"
#include "game/state/game/GameModel.h"
#include "game/state/gift/GiftData.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/parts/PartsData.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/prestige/PrestigeModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/role/RoleModel.h"
#include "game/state/skill/SkillData.h"
#include "game/state/skill/SkillModel.h"
#include "game/state/spin/SpinModel.h"
#include "game/state/table/InformationTable.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenRunner.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui/main/mainwindow/ProgressText.h"
#include "ui/main/mainwindow/UIMainWindow.h"
#include "ui/main/widget/TextExtend.h"

namespace brumbix {

namespace {

constexpr std::int32_t kTextProgress = 2;
constexpr std::int32_t kTextProduceSpeed = 3;
constexpr std::int32_t kTextNoDoubleSpeed = 10022;
constexpr std::int32_t kTextThreeSpeed = 409009;
// ShowPrestige stops counting here, so the fifth unlocked part reveals the prestige button and a
// sixth changes nothing.
constexpr int kPrestigeParts = 5;
constexpr float kNoticeTypeSeconds = 1.0f;

// A badge is the parent object of its count text, so switching the parent shows or hides
// background and number together. Gives null when the text itself is absent.
host::GameObject* ParentOf(host::Text* text) {
    return Utility::HostkitAPI::Present(text) ? text->GetGameObject().Parent() : nullptr;
}

// Two decimals are kept even for round values: 1.5 becomes "1.50X" and 2 becomes "2.00X".
std::string Multiplier(double value) {
    return Format("{0:F2}X", value);
}

} // namespace

// The event overload drops its arguments and calls the plain one, so an event and a direct call
// redraw the same way from the models' current state. The other pairs below work alike.
void UIMainWindow::RefreshCoin(ObjectRef, const GameEventArgs&) {
    RefreshCoin();
}

void UIMainWindow::RefreshCoin() {
    AccountModel* accountModel = LookUpModel<AccountModel>();
    if (accountModel != nullptr) {
        // m_HeldCoins is the sum that OpenRewardFly has set aside for icons still in flight. It is
        // taken off the displayed balance only: with 500 coins and 120 held the text shows 380.
        // The floor at zero covers a balance that falls below the held sum, for example by
        // spending during the flight.
        const double coins = accountModel->GetCurrentCoin();
        Utility::VexelAPI::SetText(
            m_CoinText, m_HeldCoins > 0.0 ? Utility::Common::FormatNumber(std::max(0.0, coins - m_HeldCoins))
                                          : accountModel->GetCurrentCoinStr());
    }
    // The dot depends on what the coins can buy, so it is worked out again with each redraw of the
    // balance. It runs without an account model too, and then hides the dot.
    RefreshSkillRedDot();
}

void UIMainWindow::RefreshDiamond(ObjectRef, const GameEventArgs&) {
    RefreshDiamond();
}

void UIMainWindow::RefreshDiamond() {
    AccountModel* accountModel = LookUpModel<AccountModel>();
    if (accountModel != nullptr) {
        // Both numbers are unsigned, so they are compared before subtracting: 3 diamonds with 5
        // held must give 0, where a plain subtraction would wrap round to a huge number.
        const std::uint64_t diamonds = accountModel->GetCurrentDiamond();
        Utility::VexelAPI::SetText(m_DiamondText,
                                   std::to_string(diamonds > m_HeldDiamonds ? diamonds - m_HeldDiamonds : 0));
    }
}

void UIMainWindow::RefreshCoinProduceSpeed(ObjectRef, const GameEventArgs&) {
    RefreshCoinProduceSpeed();
}

void UIMainWindow::RefreshCoinProduceSpeed() {
    GameModel* gameModel = LookUpModel<GameModel>();
    if (gameModel != nullptr) {
        TextExtend::SetLanguage(m_ProduceSpeedText, kTextProduceSpeed, -1,
                                {gameModel->GetCoinProduceSpeedStr()});
    }
}

void UIMainWindow::RefreshGrowLevel(ObjectRef, const GameEventArgs&) {
    RefreshGrowLevel();
}

void UIMainWindow::RefreshGrowLevel() {
    GameModel* gameModel = LookUpModel<GameModel>();
    if (gameModel == nullptr || !Utility::HostkitAPI::Present(m_GrowImage)) {
        return;
    }
    std::string sprite;
    switch (gameModel->GrowLevel()) {
    case EGrowLevel::One:
        sprite = "ui-zhujiemian-beishu";
        break;
    case EGrowLevel::Ten:
        sprite = "ui-zhujiemian-beishu01";
        break;
    case EGrowLevel::Hundred:
        sprite = "ui-zhujiemian-beishu02";
        break;
    default:
        break;
    }
    m_GrowImage->SetSpriteName(m_MainAtlas, sprite);
    // Resizing comes after the swap so that it works from the new sprite and not from the one
    // shown before.
    m_GrowImage->SetNativeSize();
}

void UIMainWindow::RefreshRoleLevel(ObjectRef, const GameEventArgs&) {
    RefreshRoleLevel();
}

// A change of the current role's progress also sets the road's speed, so this refresh does more
// than write text. Without a current role both the text and the speed stay as they were.
void UIMainWindow::RefreshRoleLevel() {
    GameModel* gameModel = LookUpModel<GameModel>();
    RoleData* role = gameModel != nullptr ? gameModel->CurrentRole() : nullptr;
    if (role == nullptr) {
        return;
    }
    const float progress = role->GetProgress();
    TextExtend::SetLanguage(m_CarProgressText, kTextProgress, -1, {ProgressText(progress)});
    UpdateSceneSpeed(*role);
}

// Takes the speed from the scene effect that RoleModel gives for this role. If the road, the model
// or the effect is missing, the road keeps its last time scale.
void UIMainWindow::UpdateSceneSpeed(const RoleData& role) {
    IRoadSpeed* road = IRoadSpeed::Instance();
    RoleModel* roleModel = LookUpModel<RoleModel>();
    const SceneEffectData* step = roleModel != nullptr ? roleModel->GetSceneEffect(role.Id()) : nullptr;
    if (road != nullptr && step != nullptr) {
        road->SetRoadSpeedTimeScale(step->Speed);
    }
}

void UIMainWindow::RefreshNoticeInfo() {
    if (!Utility::HostkitAPI::Present(m_NoticeText)) {
        return;
    }
    const std::int32_t id = GameEntry::Table().Information().RandomInformation();
    // The widget doubles as the translator: SetLanguage writes the complete notice into it, and
    // the code below reads that back as the string to type out.
    TextExtend::SetLanguage(m_NoticeText, id);
    // One tween types every notice, restarted with the next one, so a notice costs no allocation.
    if (host::TextTween* typing = m_NoticeTyping.Get()) {
        typing->Retype(m_NoticeText->GetText());
        typing->Restart();
        return;
    }
    const std::string full = m_NoticeText->GetText();
    // The full notice is already in the widget at this point, so it is emptied; otherwise it would
    // stand there complete before the typing begins.
    m_NoticeText->SetText(std::string());
    // The tween is kept between notices and may outlive the text widget, so its callback goes
    // through a handle and writes only while the text still exists.
    host::Handle<host::Text> text(m_NoticeText);
    host::TextTween& typing = GameEntry::Host().Tweens().Text(m_NoticeText, full, kNoticeTypeSeconds,
                                                              [text](const std::string& shown) {
                                                                  if (host::Text* target = text.Get()) {
                                                                      target->SetText(shown);
                                                                  }
                                                              });
    // A finished tween has to stay alive for the next notice to find it through m_NoticeTyping and
    // restart it. With auto-kill on, the reuse branch above would have nothing to reuse.
    typing.SetAutoKill(false);
    m_NoticeTyping = host::Handle<host::TextTween>(&typing);
}

void UIMainWindow::ShowPrestige(ObjectRef, const GameEventArgs&) {
    ShowPrestige();
}

void UIMainWindow::ShowPrestige() {
    int unlocked = 0;
    PartsModel* partsModel = LookUpModel<PartsModel>();
    if (partsModel != nullptr) {
        for (const PartsData* part : partsModel->GetAll()) {
            // Counting ends as soon as the threshold is reached, so "unlocked" is not the true
            // total: with nine unlocked parts it is still 5. Use it only for the comparison below.
            if (!part->IsLock() && ++unlocked >= kPrestigeParts) {
                break;
            }
        }
    }
    Utility::HostkitAPI::SetActive(m_PrestigeBtn, unlocked >= kPrestigeParts);
    // The texts are refreshed whether or not the button is visible, so they are already current
    // when it appears.
    if (PrestigeModel* prestige = GameEntry::Model().GetModel<PrestigeModel>()) {
        // The value for this time is a bonus on top of a base of one, so 0 reads "1.00X" and 0.5
        // reads "1.50X". The total on the next line is shown without adding anything.
        Utility::VexelAPI::SetText(m_PrestigeText, Multiplier(prestige->GetPrestigeValueThisTime() + 1.0));
        Utility::VexelAPI::SetText(m_PrestigeRText, Multiplier(prestige->GetPrestigeValueTotal()));
    }
}

void UIMainWindow::ShowSpinCount(ObjectRef, const GameEventArgs&) {
    ShowSpinCount();
}

void UIMainWindow::ShowSpinCount() {
    SpinModel* spin = GameEntry::Model().GetModel<SpinModel>();
    // A missing model counts as zero spins, which hides the badge below.
    const std::int32_t count = spin != nullptr ? spin->GetSpinCount() : 0;
    Utility::VexelAPI::SetText(m_SpinCountText, count);
    Utility::HostkitAPI::SetActive(ParentOf(m_SpinCountText), count > 0);
}

void UIMainWindow::OnRefreshLimitGift(ObjectRef, const GameEventArgs&) {
    OnRefreshLimitGift();
}

// The gift and video buttons are never both switched on here. A limited gift takes precedence;
// without one the video button appears only while doubles are left.
void UIMainWindow::OnRefreshLimitGift() {
    GiftModel* giftModel = LookUpModel<GiftModel>();
    if (giftModel != nullptr && giftModel->IsShowLimitGift()) {
        Utility::HostkitAPI::SetActive(m_GiftBtn, true);
        Utility::HostkitAPI::SetActive(m_VideoBtn, false);
        // The countdown is written as the button appears, so it does not show an old time until
        // the next time event.
        OnRefreshLimitGiftTime();
        return;
    }
    Utility::HostkitAPI::SetActive(m_GiftBtn, false);
    DoubleFromADModel* doubleFromADModel = LookUpModel<DoubleFromADModel>();
    const std::int32_t doubles = doubleFromADModel != nullptr ? doubleFromADModel->GetDoubleCount() : 0;
    Utility::HostkitAPI::SetActive(m_VideoBtn, doubles > 0);
}

void UIMainWindow::OnRefreshDouble(ObjectRef, const GameEventArgs&) {
    OnRefreshDouble();
}

void UIMainWindow::OnRefreshDouble() {
    GiftModel* giftModel = LookUpModel<GiftModel>();
    // While a limited gift is on show, OnRefreshLimitGift has put the video button away. Without
    // this return a change in the double count would bring it back beside the gift button.
    if (giftModel != nullptr && giftModel->IsShowLimitGift()) {
        return;
    }
    DoubleFromADModel* doubleFromADModel = LookUpModel<DoubleFromADModel>();
    const std::int32_t doubles = doubleFromADModel != nullptr ? doubleFromADModel->GetDoubleCount() : 0;
    Utility::HostkitAPI::SetActive(m_VideoBtn, doubles > 0);
    Utility::VexelAPI::SetText(m_DoubleCountText, doubles);
}

void UIMainWindow::OnRefreshLimitGiftTime(ObjectRef, const GameEventArgs&) {
    OnRefreshLimitGiftTime();
}

void UIMainWindow::OnRefreshLimitGiftTime() {
    GiftModel* giftModel = LookUpModel<GiftModel>();
    if (giftModel == nullptr) {
        return;
    }
    const std::vector<GiftData*> gifts = giftModel->GetLimitTimeGift();
    // Only the first limited gift's time is displayed, however many there are. An empty list
    // leaves the last text in place.
    if (!gifts.empty()) {
        Utility::VexelAPI::SetText(m_GiftTimeText, gifts.front()->GetTimeLimitStr());
    }
}

void UIMainWindow::ShowDayTaskCompleteCount(ObjectRef, const GameEventArgs&) {
    ShowDayTaskCompleteCount();
}

void UIMainWindow::ShowDayTaskCompleteCount() {
    DayTaskModel* dayTaskModel = LookUpModel<DayTaskModel>();
    const std::int32_t count = dayTaskModel != nullptr ? dayTaskModel->GetTaskCountCanReward() : 0;
    host::GameObject* badge = ParentOf(m_DayTaskCountText);
    // With nothing to collect and the first-open flag set, the badge is shown without a number, as
    // a plain marker. A positive count wins over the flag and shows its number; with the flag
    // clear, zero hides the badge. The flag is read here but not changed.
    if (count <= 0 && bTheFirstTimeOpen) {
        Utility::HostkitAPI::SetActive(badge, true);
        Utility::VexelAPI::SetText(m_DayTaskCountText, std::string());
        return;
    }
    Utility::HostkitAPI::SetActive(badge, count > 0);
    Utility::VexelAPI::SetText(m_DayTaskCountText, count);
}

void UIMainWindow::OnRefreshDoubleTime(ObjectRef, const GameEventArgs&) {
    OnRefreshDoubleTime();
}

void UIMainWindow::OnRefreshDoubleTime() {
    AccountModel* accountModel = LookUpModel<AccountModel>();
    // A missing account is treated as no time left, so the text falls back to the fixed language
    // entry and not to a clock at zero.
    const std::int32_t seconds = accountModel != nullptr ? accountModel->GetDoubleSpeedTime() : 0;
    if (seconds <= 0) {
        TextExtend::SetLanguage(m_N2OText, kTextNoDoubleSpeed);
    } else {
        Utility::VexelAPI::SetText(m_N2OText, Utility::Common::FormatTime(seconds));
    }
}

void UIMainWindow::OnUpdateEnergyTime(ObjectRef, const GameEventArgs&) {
    OnUpdateEnergyTime();
}

void UIMainWindow::OnUpdateEnergyTime() {
    AccountModel* accountModel = LookUpModel<AccountModel>();
    const bool show = accountModel != nullptr && accountModel->IsShowEnergy();
    Utility::HostkitAPI::SetActive(m_EnergyBtn, show);
    // The account model can be used without another null check here, because "show" is true only
    // when it was found. The two timers below rely on the same rule.
    if (show) {
        Utility::VexelAPI::SetText(
            m_EnergyTimeText, Utility::Common::FormatTime(accountModel->GetAccountData()->EnergyShowTime()));
    }
}

void UIMainWindow::OnUpdateThreeSpeedTime(ObjectRef, const GameEventArgs&) {
    OnUpdateThreeSpeedTime();
}

// Drives the button with ThreeSpeedShowTime, the time the button itself stays on show. The boost's
// own remaining time is a separate value, handled by OnUpdateThreeValidTime, and the two can
// change independently.
void UIMainWindow::OnUpdateThreeSpeedTime() {
    AccountModel* accountModel = LookUpModel<AccountModel>();
    const bool show = accountModel != nullptr && accountModel->IsShowThreeSpeed();
    Utility::HostkitAPI::SetActive(m_SpeedBtn, show);
    if (show) {
        Utility::VexelAPI::SetText(
            m_SpeedTimeText,
            Utility::Common::FormatTime(accountModel->GetAccountData()->ThreeSpeedShowTime()));
    }
}

void UIMainWindow::OnUpdateThreeValidTime(ObjectRef, const GameEventArgs&) {
    OnUpdateThreeValidTime();
}

void UIMainWindow::OnUpdateThreeValidTime() {
    AccountModel* accountModel = LookUpModel<AccountModel>();
    const bool running = accountModel != nullptr && accountModel->IsThreeSpeed();
    // Here the text object itself is switched, not a parent or a button, so the label vanishes
    // when the boost ends.
    Utility::HostkitAPI::SetActive(m_ThreeSpeedText, running);
    if (running) {
        TextExtend::SetLanguage(
            m_ThreeSpeedText, kTextThreeSpeed, -1,
            {Utility::Common::FormatTime(accountModel->GetAccountData()->ThreeSpeedTime())});
    }
}

void UIMainWindow::RefreshSkillRedDot() {
    GameModel* gameModel = LookUpModel<GameModel>();
    RoleData* role = gameModel != nullptr ? gameModel->CurrentRole() : nullptr;
    SkillModel* skillModel = LookUpModel<SkillModel>();
    AccountModel* accountModel = LookUpModel<AccountModel>();
    bool show = false;
    if (role != nullptr && skillModel != nullptr && accountModel != nullptr) {
        // The candidate ids are kept per role, so coin changes, which come often, do not filter
        // the full skill list again. The list is rebuilt when the role changes or while it is
        // empty, so a role without candidates is scanned on each call.
        if (m_SkillDotRoleId != role->Id() || m_SkillDotIds.empty()) {
            m_SkillDotRoleId = role->Id();
            m_SkillDotIds.clear();
            for (const SkillData* skill : skillModel->GetAll()) {
                // Role id 0 marks a skill that fits whichever role is current; other skills must
                // match the role exactly.
                if ((skill->GetRoleId() == 0 || skill->GetRoleId() == role->Id()) && skill->CanShow()) {
                    m_SkillDotIds.push_back(skill->Id());
                }
            }
        }
        // The float cost is widened to double for the comparison below, so a large balance loses
        // no precision. A cost equal to the balance counts as affordable: 100 coins light the dot
        // for a cost of 100.
        const double coins = accountModel->GetCurrentCoin();
        for (const std::int32_t id : m_SkillDotIds) {
            // Lock, level and cost change as the player upgrades, so they are read fresh through
            // the id on each call; only the list of ids is cached. An id that no longer resolves
            // is skipped.
            const SkillData* skill = skillModel->Get(id);
            // A video skill is always there to take; the dot speaks only of what the coins buy.
            if (skill != nullptr && !skill->IsLock() && !skill->IsFullLevel() &&
                skill->GetUpgradeCost() > 0.0f && static_cast<double>(skill->GetUpgradeCost()) <= coins) {
                show = true;
                break;
            }
        }
    }
    // Set on every path, so a missing role or model hides the dot and does not leave an old one
    // lit.
    Utility::HostkitAPI::SetActive(m_SkillDotImage, show);
}

void UIMainWindow::OnGuideFinish(ObjectRef, const GameEventArgs&) {
    OnGuideFinish();
}

void UIMainWindow::OnGuideFinish() {
    GuideModel* guideModel = LookUpModel<GuideModel>();
    // The state is asked from the model and not assumed from the event, so calling this before the
    // tutorial ends is valid and keeps the spin button hidden.
    const bool finished = guideModel != nullptr && guideModel->IsFinish();
    Utility::HostkitAPI::SetActive(m_SpinBtn, finished);
    if (finished) {
        // The tutorial has taught the tap by now.
        Utility::HostkitAPI::SetActive(m_TapHintObj, false);
    }
}

} // namespace brumbix
