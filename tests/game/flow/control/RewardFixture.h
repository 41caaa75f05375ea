/*
 * Shared base for the reward tests: it extends the control fixture with more models and offers
 * helpers to grant items, set diamonds and record advert events. The helpers change the account or
 * queue events without draining, so a test drains before it reads what the handlers did.
 */
#pragma once

#include "ControlFixture.h"
#include "ErrorCodes.h"
#include "framework/core/event/EventData.h"
#include "framework/core/item/ItemInfo.h"
#include "game/state/event/EventID.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/item/EItemSource.h"
#include "game/state/offline/OffLineModel.h"
#include "game/state/spin/SpinModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"

#include <string>
#include <vector>

namespace brumbix::test {

// The control fixture with the spin, guide and offline models as well, for the reward controls.
class RewardFixture : public ControlFixture {
protected:
    std::vector<std::string> ModelNames() const override {
        std::vector<std::string> names = StateModelNames();
        names.insert(names.end(), {"SpinModel", "GuideModel", "OffLineModel"});
        return names;
    }

    SpinModel& Spin() { return *Models().GetModel<SpinModel>(); }
    OffLineModel& OffLine() { return *Models().GetModel<OffLineModel>(); }

    static ItemInfo Item(std::int32_t id, std::uint64_t count) {
        ItemInfo item;
        item.Init(id, count);
        return item;
    }
    // Uses Fire with no Drain after it, so several grants can be queued and delivered together by
    // the caller.
    void Grant(std::int32_t id, std::uint64_t count, EItemSource source = EItemSource::Shop) {
        GameEntry::Event().Fire(this, EventID::AddItem, Item(id, count), source);
    }
    // The order of the comparison keeps the unsigned subtraction from wrapping; going from 30 to
    // 29 spends 1, and an equal balance does nothing.
    void SetDiamonds(std::uint64_t diamonds) {
        const std::uint64_t now = Account().GetCurrentDiamond();
        if (now > diamonds) {
            Account().AddDiamondCost(now - diamonds);
        } else if (diamonds > now) {
            Account().AddDiamondProduce(diamonds - now);
        }
    }
};

// The ObjectRef and data id of every PlayAdvertStart or PlayAdvertFinish, in order.
struct AdvertRequests {
    // Listens to a single event id, so a test that needs both starts and finishes makes two
    // recorders. The handler is bound to this address, hence the deleted copies.
    explicit AdvertRequests(EventID id) {
        GameEntry::Event().Subscribe(id, EventHandler::Of<&AdvertRequests::On>(this));
    }
    ~AdvertRequests() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    AdvertRequests(const AdvertRequests&) = delete;
    AdvertRequests& operator=(const AdvertRequests&) = delete;

    struct Seen {
        ObjectRef sender;
        int dataId = 0;
        std::string scenario;
    };
    std::vector<Seen> seen;

private:
    // The payload type tells the two events apart. A start carries the data id and scenario, and
    // its requester is the event's sender. A finish names the requester inside the payload, so
    // that one is stored in place of the sender, and the scenario stays empty.
    void On(ObjectRef sender, const GameEventArgs& e) {
        if (const auto* start = dynamic_cast<const EventData<int, std::string>*>(&e)) {
            seen.push_back({sender, start->DataT, start->DataK});
        } else if (const auto* finish = dynamic_cast<const EventData<ObjectRef, int>*>(&e)) {
            seen.push_back({finish->DataT, finish->DataK, {}});
        }
    }
};

} // namespace brumbix::test
