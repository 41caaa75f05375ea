#pragma once

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/table/TableManager.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"
#include "game/state/table/CultureTable.h"

namespace brumbix::test {

// The game state on the shipped tables with a new game of role 1, every module loaded.
class ControlFixture : public StateFixture {
protected:
    bool UseContentTables() const override { return true; }

    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(1);
        Drain();
    }

    template <class T>
    T& Control() {
        return GameEntry::Control().GetControl<T>();
    }

    PartsData& Part(std::int32_t id) {
        PartsData* part = Parts().Get(id);
        EXPECT_NE(part, nullptr) << id;
        return *part;
    }
    // Moves the balance to exactly `coins`.
    void SetCoins(double coins) {
        const double now = Account().GetCurrentCoin();
        if (coins > now) {
            Account().AddCoinProduce(coins - now);
        } else if (coins < now) {
            Account().AddCoinCost(now - coins);
        }
        Drain();
    }
};

} // namespace brumbix::test
