/*
 * Opens limited gifts when configured parts are unlocked or reach full level, and pays them out
 * when they are claimed. ParseString fills two trigger lists on entry, and the two part events
 * look their part up in them before asking GiftModel to unlock the next gift. A claim enters
 * through OnReward and reaches AddItem either directly or by way of a rewarded video and
 * OnPlayAdFinish. AddItem grants the goods, finishes the gift and fires the refresh events, one of
 * which comes back to this control to store the day of the purchase.
 */
#include "game/flow/control/gift/LimitGiftOpenControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/json/DateTime.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableCell.h"
#include "framework/core/table/TableManager.h"
#include "game/state/account/AccountModel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/item/EItemSource.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/RoleTable.h"
#include "host/CivilTime.h"
#include "platform/advert/TopScenario.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace brumbix {

namespace {

// Compares role and part together, so the same part id under another role is no match.
bool Contains(const std::vector<LimitGiftOpenControl::TriggerKey>& keys, std::int32_t roleId,
              std::int32_t partId) {
    return std::find(keys.begin(), keys.end(), LimitGiftOpenControl::TriggerKey{roleId, partId}) !=
           keys.end();
}

std::string KeyText(std::int32_t roleId, std::int32_t partId) {
    return std::to_string(roleId) + "_" + std::to_string(partId);
}

} // namespace

// Handlers are attached first and the trigger lists filled after them, so until ParseString has
// run a part event finds empty lists and opens nothing. The Define, Role and Culture tables must
// be loaded by now, because the parsing reads all three.
void LimitGiftOpenControl::OnEnter() {
    m_PartUnlockList.clear();
    m_PartFinishList.clear();
    EventManager& events = GameEntry::Event();
    events.Subscribe(UIEvent::RefreshPartUnlock,
                     EventHandler::Of<&LimitGiftOpenControl::OnRefershPartUnlockEvent>(this));
    events.Subscribe(EventID::PartFullLevel,
                     EventHandler::Of<&LimitGiftOpenControl::OnRefreshPartFinishEvent>(this));
    events.Subscribe(UIEvent::RefreshBuyLimitGiftTime,
                     EventHandler::Of<&LimitGiftOpenControl::OnRefreshBuyLimitGiftTime>(this));
    events.Subscribe(EventID::PlayAdvertFinish,
                     EventHandler::Of<&LimitGiftOpenControl::OnPlayAdFinish>(this));
    events.Subscribe(UIEvent::GetProfit, EventHandler::Of<&LimitGiftOpenControl::OnReward>(this));
    ParseString(GameEntry::Table().Define().GetString(kDefineTriggers));
    const AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    // The last purchase day comes from the account record; 0 stands for no account or no record.
    m_LastBuyTime = account != nullptr && account->GetAccountData() != nullptr
                        ? account->GetAccountData()->LastBuyLimitGiftTime()
                        : 0;
}

void LimitGiftOpenControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(UIEvent::RefreshPartUnlock,
                       EventHandler::Of<&LimitGiftOpenControl::OnRefershPartUnlockEvent>(this));
    events.Unsubscribe(EventID::PartFullLevel,
                       EventHandler::Of<&LimitGiftOpenControl::OnRefreshPartFinishEvent>(this));
    events.Unsubscribe(UIEvent::RefreshBuyLimitGiftTime,
                       EventHandler::Of<&LimitGiftOpenControl::OnRefreshBuyLimitGiftTime>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish,
                       EventHandler::Of<&LimitGiftOpenControl::OnPlayAdFinish>(this));
    events.Unsubscribe(UIEvent::GetProfit, EventHandler::Of<&LimitGiftOpenControl::OnReward>(this));
}

// Rebuilds both lists from scratch, so a second call replaces the triggers and does not add to
// them. The entry "1_2_3_4" means kind 1 (unlock), role sort 2, system 3, part 4. The role sort is
// first turned into a role id, and that id then takes part in the part lookup. Duplicate entries
// are kept, which does not change the result of a lookup.
void LimitGiftOpenControl::ParseString(std::string_view text) {
    m_PartUnlockList.clear();
    m_PartFinishList.clear();
    TableManager& tables = GameEntry::Table();
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        std::string_view entry = text.substr(0, end);
        // Without a further ';' the entry is the whole rest and the text becomes empty, which ends
        // the loop. A trailing ';' also leaves an empty text and so adds no entry.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::vector<std::int32_t> fields;
        bool readable = true;
        // The bound is <= so that an empty field after a final '_' is still handed to the number
        // parser. For "1_2_3_4", with length 7, the cuts fall at 1, 3, 5 and 7; the last one moves
        // the start to 8 and ends the loop. Without the min, a failed find would give npos as the
        // cut.
        for (std::size_t from = 0; readable && from <= entry.size();) {
            const std::size_t cut = std::min(entry.find('_', from), entry.size());
            const auto value = TableCell::ToInt32(entry.substr(from, cut - from));
            readable = value.has_value();
            fields.push_back(value.value_or(0));
            from = cut + 1;
        }
        // One bad entry costs only itself, and the entries after it are still read. The 0 pushed
        // for an unreadable field is never used, because the entry is dropped here. Fields beyond
        // the fourth are ignored.
        if (!readable || fields.size() < 4 || (fields[0] != kKindUnlock && fields[0] != kKindFinish)) {
            continue;
        }
        const std::int32_t roleId = tables.Role().GetRoleId(fields[1]);
        const std::int32_t partId = tables.Culture().GetPartIdByRSP(roleId, fields[2], fields[3]);
        (fields[0] == kKindUnlock ? m_PartUnlockList : m_PartFinishList).emplace_back(roleId, partId);
    }
}

bool LimitGiftOpenControl::IsOpenTriggerPart(std::int32_t roleId, std::int32_t partId) const {
    const bool hit = Contains(m_PartUnlockList, roleId, partId);
    if (hit) {
        GameEntry::Logger().Debug("openList 存在：{0}", KeyText(roleId, partId));
    }
    return hit;
}

bool LimitGiftOpenControl::IsCloseTriggerPart(std::int32_t roleId, std::int32_t partId) const {
    const bool hit = Contains(m_PartFinishList, roleId, partId);
    if (hit) {
        GameEntry::Logger().Debug("closeList 存在：{0}", KeyText(roleId, partId));
    }
    return hit;
}

// Shows the reward of whichever gift GiftModel lists first; an empty list or a missing model gives
// null, so callers must test the result.
Pooled<ItemInfo> LimitGiftOpenControl::GetShowProfitItem() const {
    GiftModel* gifts = GameEntry::Model().GetModel<GiftModel>();
    const std::vector<GiftData*> list = gifts != nullptr ? gifts->GetLimitGifts() : std::vector<GiftData*>{};
    return list.empty() ? nullptr : list.front()->GetRewards();
}

void LimitGiftOpenControl::UnlockLimitGift(std::int32_t partId) {
    if (GiftModel* gifts = GameEntry::Model().GetModel<GiftModel>()) {
        gifts->UnlockNext(partId);
    }
}

std::int32_t LimitGiftOpenControl::GetNowTime() {
    const host::CivilTime now = host::ToCivil(DateTime::Now().Ticks());
    // Packs the day into decimal digits: year 2000, month 3, day 7 gives 20000000 + 300 + 7 =
    // 20000307. Later days are larger numbers, so two stamps can be compared directly, but their
    // difference is not a count of days.
    return now.year * 10000 + now.month * 100 + now.day;
}

GiftData* LimitGiftOpenControl::FindGift(std::int32_t giftId) {
    GiftModel* gifts = GameEntry::Model().GetModel<GiftModel>();
    return gifts != nullptr ? gifts->Get(giftId) : nullptr;
}

// The first event value is the role id and the second the part id. Both are needed to find the
// trigger, while only the part id goes on to GiftModel.
void LimitGiftOpenControl::OnRefershPartUnlockEvent(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) != typeid(EventData<int, int>)) {
        return;
    }
    const auto& data = static_cast<const EventData<int, int>&>(e);
    if (IsOpenTriggerPart(data.DataT, data.DataK)) {
        UnlockLimitGift(data.DataK);
    }
}

// Same path as the unlock event, but checked against the list of kind 2 entries, so a part can be
// a trigger for one moment and not for the other.
void LimitGiftOpenControl::OnRefreshPartFinishEvent(ObjectRef, const GameEventArgs& e) {
    if (typeid(e) != typeid(EventData<int, int>)) {
        return;
    }
    const auto& data = static_cast<const EventData<int, int>&>(e);
    if (IsCloseTriggerPart(data.DataT, data.DataK)) {
        UnlockLimitGift(data.DataK);
    }
}

// The event's arguments are not read: the purchase counts for the current local day. The member is
// set even without an account, so LastBuyTime answers correctly for this session while nothing is
// stored.
void LimitGiftOpenControl::OnRefreshBuyLimitGiftTime(ObjectRef, const GameEventArgs&) {
    m_LastBuyTime = GetNowTime();
    AccountModel* account = GameEntry::Model().GetModel<AccountModel>();
    if (AccountData* record = account != nullptr ? account->GetAccountData() : nullptr) {
        record->UpdateBuyLimitGiftTime(m_LastBuyTime);
    }
}

void LimitGiftOpenControl::OnPlayAdFinish(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<ObjectRef, int>(EventID::PlayAdvertFinish, e);
    if (data == nullptr || !(data->DataT == ObjectRef(this))) {
        return;
    }
    // The number in the finish event is the gift id that OnReward sent with the start request. The
    // reward type does not travel with it, so it is supplied here.
    AddItem(data->DataK, kRewardVideo);
}

// The first event value is the gift id, the second the reward type. Whether the gift is on show is
// tested here, before a video starts; AddItem itself asks only that the gift exists.
void LimitGiftOpenControl::OnReward(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(UIEvent::GetProfit, e);
    if (data == nullptr) {
        return;
    }
    GiftData* gift = FindGift(data->DataT);
    if (gift == nullptr || !gift->IsShow()) {
        return;
    }
    if (data->DataK == kRewardVideo) {
        GameEntry::Event().Fire(this, EventID::PlayAdvertStart, data->DataT,
                                std::string(TopScenario::LimitGift));
        // Nothing is paid yet: the payment waits for OnPlayAdFinish. Going on to AddItem here
        // would pay once now and again after the video.
        return;
    }
    AddItem(data->DataT, data->DataK);
}

void LimitGiftOpenControl::AddItem(std::int32_t giftId, std::int32_t rewardType) {
    GiftData* gift = FindGift(giftId);
    if (gift == nullptr) {
        return;
    }
    EventManager& events = GameEntry::Event();
    if (Pooled<ItemInfo> reward = gift->GetRealRewards(rewardType)) {
        // The grant gets its own ItemInfo with the id and count copied over, because the pooled
        // reward's handle ends with this block. The event has no third value, so ItemControl
        // treats the grant as one to be shown.
        ItemInfo item;
        item.Init(reward->ItemId(), reward->ItemCount());
        events.Fire(this, EventID::AddItem, item, EItemSource::Profit);
    }
    // The reward is read before the gift is finished. A gift without a reward for this type is
    // finished as well, and the events below still go out.
    gift->Finish();
    events.Fire(this, UIEvent::GetProfit_OK);
    events.Fire(this, UIEvent::RefreshLimitGift);
    // Handled by this control's own OnRefreshBuyLimitGiftTime, which stamps the purchase day.
    events.Fire(this, UIEvent::RefreshBuyLimitGiftTime);
}

} // namespace brumbix
