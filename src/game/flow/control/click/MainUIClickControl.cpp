/*
 * Each handler reads the models afresh, checks them for null, and passes most results on as events
 * instead of changing state itself. A skill without a coin price takes a longer path: the click
 * starts a video with the skill id as its request id, and the finish handler gets that id back and
 * asks for the upgrade at no cost. Subscriptions last from OnEnter to OnExit, so a finish that
 * arrives outside that span is not handled here.
 */
#include "game/flow/control/click/MainUIClickControl.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Saturate.h"
#include "framework/core/utility/TextFormat.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/item/EItemSource.h"
#include "game/state/item/EItemType.h"
#include "game/state/services/IStateServices.h"
#include "game/state/skill/SkillModel.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"

#include <string>

namespace brumbix {

namespace {

constexpr std::int32_t kDefineTimeTravelGuide = 31;
// Highest level at which the tap skill still gets the first of its two toast texts.
constexpr std::int32_t kTapSkillHighLevel = 13;

GameModel* Game() {
    return GameEntry::Model().GetModel<GameModel>();
}
AccountModel* Account() {
    return GameEntry::Model().GetModel<AccountModel>();
}

// Builds the handler from the method and the control, so that subscribing and unsubscribing name
// the same pair.
template <auto Method>
EventHandler Handler(MainUIClickControl* control) {
    return EventHandler::Of<Method>(control);
}

} // namespace

void MainUIClickControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::ClickCoinButton, Handler<&MainUIClickControl::OnClickCointButtonEvent>(this));
    events.Subscribe(UIEvent::ClickPartButton, Handler<&MainUIClickControl::OnClickPartButtonEvent>(this));
    events.Subscribe(UIEvent::ClickGrowButton, Handler<&MainUIClickControl::OnClickGrowButtonEvent>(this));
    events.Subscribe(UIEvent::ClickSkillButton, Handler<&MainUIClickControl::OnClickSkillButtonEvent>(this));
    events.Subscribe(EventID::PlayAdvertFinish, Handler<&MainUIClickControl::OnPlayAdvertFinish>(this));
    events.Subscribe(UIEvent::GuideClickTimeTravel,
                     Handler<&MainUIClickControl::OnClickTimeTravelButtonEvent>(this));
}

// Mirrors OnEnter pair by pair; an event added there needs its counterpart here, or the handler
// stays registered after the control is left.
void MainUIClickControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::ClickCoinButton, Handler<&MainUIClickControl::OnClickCointButtonEvent>(this));
    events.Unsubscribe(UIEvent::ClickPartButton, Handler<&MainUIClickControl::OnClickPartButtonEvent>(this));
    events.Unsubscribe(UIEvent::ClickGrowButton, Handler<&MainUIClickControl::OnClickGrowButtonEvent>(this));
    events.Unsubscribe(UIEvent::ClickSkillButton,
                       Handler<&MainUIClickControl::OnClickSkillButtonEvent>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish, Handler<&MainUIClickControl::OnPlayAdvertFinish>(this));
    events.Unsubscribe(UIEvent::GuideClickTimeTravel,
                       Handler<&MainUIClickControl::OnClickTimeTravelButtonEvent>(this));
}

void MainUIClickControl::OnClickCointButtonEvent(ObjectRef, const GameEventArgs&) {
    GameModel* game = Game();
    AccountModel* account = Account();
    if (game == nullptr || account == nullptr) {
        return;
    }
    std::uint64_t coins = game->ClickCoinProduce();
    if (account->IsDoubleSpeed()) {
        // Doubles by adding the amount to itself through Saturate, so a huge tap value is not left
        // to wrap around to a small one. A tap worth 50 pays 100. Triple speed is not consulted
        // for taps, unlike on the one-second tick.
        coins = Saturate::Add(coins, coins);
    }
    account->AddCoinProduce(static_cast<double>(coins));
    GameEntry::Event().Fire(this, UIEvent::RefreshCoinProduce);
}

void MainUIClickControl::OnClickPartButtonEvent(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int>(UIEvent::ClickPartButton, e);
    GameModel* game = Game();
    if (data == nullptr || game == nullptr) {
        return;
    }
    // The payload is the part's number from the button, followed by the grow step in force at the
    // moment of the click.
    GameEntry::Event().Fire(this, EventID::UpdatePartLevel, data->Data, static_cast<int>(game->GrowLevel()));
}

void MainUIClickControl::OnClickGrowButtonEvent(ObjectRef, const GameEventArgs&) {
    GameModel* game = Game();
    if (game == nullptr) {
        return;
    }
    // Every step other than Ten switches to Ten, so the toggle needs no third case.
    game->RefreshRoleGrowLevel(game->GrowLevel() == EGrowLevel::Ten ? EGrowLevel::Hundred : EGrowLevel::Ten);
}

void MainUIClickControl::OnClickSkillButtonEvent(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int>(UIEvent::ClickSkillButton, e);
    if (data == nullptr) {
        return;
    }
    SkillModel* skills = GameEntry::Model().GetModel<SkillModel>();
    // A missing model and an unknown id both end as null and share the error below.
    const SkillData* skill = skills != nullptr ? skills->Get(data->Data) : nullptr;
    if (skill == nullptr) {
        GameEntry::Logger().Error("技能Id:{0} 无效", data->Data);
        return;
    }
    EventManager& events = GameEntry::Event();
    // Lock and full level are tested before the price, so neither a locked nor a finished skill
    // can start a video or a purchase.
    if (skill->IsLock()) {
        events.Fire(this, UIEvent::LogicError, LogicError::SkillLockStatus);
        return;
    }
    if (skill->IsFullLevel()) {
        events.Fire(this, UIEvent::LogicError, LogicError::SkillFullLevel);
        return;
    }
    const float cost = skill->GetUpgradeCost();
    if (cost <= 0.0f) {
        // The skill id goes out as the request's own id and returns as DataK in
        // OnPlayAdvertFinish. The placement is copied into a std::string because the event carries
        // its arguments by type.
        events.FireNow(this, EventID::PlayAdvertStart, data->Data, std::string(kSkillUpgradeScenario));
        return;
    }
    AccountModel* account = Account();
    // Holding exactly the price is enough. The coins are not deducted here; the cost travels with
    // the event as its last argument. A missing account falls through to the refusal below.
    if (account != nullptr && account->GetCurrentCoin() >= cost) {
        events.Fire(this, EventID::UpgradeSkill, data->Data, 1, cost);
        return;
    }
    events.Fire(this, UIEvent::CoinNotEnoughEvent);
    events.Fire(this, UIEvent::LogicError, LogicError::CoinNotEnough);
}

void MainUIClickControl::OnPlayAdvertFinish(ObjectRef, const GameEventArgs& e) {
    // The exact type match is what makes the static_cast below valid.
    if (typeid(e) != typeid(EventData<ObjectRef, int>)) {
        GameEntry::Logger().Error("{0} 事件参数类型", ToEventId(EventID::PlayAdvertFinish));
        return;
    }
    const auto& data = static_cast<const EventData<ObjectRef, int>&>(e);
    // The finish event is also heard by other controls that request videos, so a result counts
    // here only if this control was the sender. Without the test, a video watched for double speed
    // would upgrade whichever skill matched its id.
    if (!(data.DataT == ObjectRef(this))) {
        return;
    }
    const int skillId = data.DataK;
    // One level at zero cost, since the video was the price. It is fired before the skill lookup,
    // so a failed lookup costs the player the toast and not the upgrade request.
    GameEntry::Event().Fire(this, EventID::UpgradeSkill, skillId, 1, 0.0f);
    SkillModel* skills = GameEntry::Model().GetModel<SkillModel>();
    const SkillData* skill = skills != nullptr ? skills->Get(skillId) : nullptr;
    if (skill == nullptr) {
        return;
    }
    const Language_TableLoader& language = GameEntry::Table().Language();
    std::string text;
    switch (skill->GetSkillType()) {
    case ESkillType::OffLineProduce:
        text = language.GetString(10034);
        break;
    case ESkillType::OffLineTime:
        text = language.GetString(10035);
        break;
    case ESkillType::ClickCoinProduce:
        // Level 13 still reads text 10036; level 14 is the first to read 10037.
        text = language.GetString(skill->CurrentLevel() > kTapSkillHighLevel ? 10037 : 10036);
        break;
    case ESkillType::PartSkillLevel: {
        const Culture_TableLoader& culture = GameEntry::Table().Culture();
        // Asked first so that Item is called only for a part id the table holds.
        if (culture.Contains(skill->PartId())) {
            // Two lookups: the part's name is itself a text id, and the resolved name is then
            // filled into text 10038.
            text = language.GetString(10038, language.GetString(culture.Item(skill->PartId())->PartName()));
        }
        break;
    }
    default:
        break;
    }
    if (IStateServices* services = IStateServices::Current()) {
        services->ShowToast(Format("<color=#FFB400FF>{0}</color>", text));
    }
}

void MainUIClickControl::OnClickTimeTravelButtonEvent(ObjectRef, const GameEventArgs&) {
    ItemInfo item;
    // The amount comes from the define table, not from the click, so the guide's gift is tuned
    // there.
    item.Init(static_cast<std::int32_t>(EItemType::TimeTravel),
              static_cast<std::uint64_t>(GameEntry::Table().Define().GetInt(kDefineTimeTravelGuide)));
    GameEntry::Event().Fire(this, EventID::AddItem, item, EItemSource::Guide);
}

} // namespace brumbix
