/*
 * Prepares the tables, texts and models that the gift, box, time-travel and prestige window tests
 * share, and offers helpers to press buttons and read labels. SetUp loads the tables first, then
 * initialises the models, then feeds the gift model one update for each gift, and TearDown clears
 * the models before the base fixture. Seen is a scoped recorder: it subscribes to one event id
 * when built, collects sender and values while it lives, and unsubscribes when destroyed.
 */
#pragma once

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/item/ItemInfo.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/table/TableManager.h"
#include "game/state/item/EItemSource.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/PackageTable.h"
#include "game/state/table/ShopTable.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "ui/windows/common/CommonWindowFixture.h"

#include <string>
#include <vector>

namespace brumbix::test {

// The gift, box, time-travel and prestige windows' models, tables (two gifts, two packages, coins and
// diamonds) and English texts.
class GiftWindowFixture : public CommonWindowFixture {
protected:
    void SetUp() override {
        CommonWindowFixture::SetUp();
        TableManager& tables = GameEntry::Table();
        // DefineTen is virtual, so a derived fixture can change this one value. That works because
        // the call is made in SetUp, when the derived object is complete; from a constructor it
        // would reach the base version.
        LoadText(tables.Define(),
                 TableText({{"box delay", "10", "", DefineTen()}, {"guide travel", "31", "", "300"}}));
        // Goods use the item*count form, so "101*600" is 600 of item 101. The two gifts differ in
        // sort, goods and seconds: 65 for the first and 90000 for the second, which is more than a
        // day (86400).
        LoadText(tables.Shop(), TableText({Gift(20001, 1, "101*600", 65), Gift(20002, 2, "1*900", 90000)}));
        LoadText(tables.Package(), TableText({{"crate", "1", "", "101*600", "60", "396001", "396100"},
                                              {"chest", "2", "", "2*500", "40", "396002", "396100"}}));
        LoadText(tables.Item(), TableText({{"Coins", "1", "", "370001", "UI.coin"},
                                           {"Diamonds", "2", "", "370002", "UI.diamond"},
                                           {"Time travel", "101", "", "370101", "UI.coin"}}));
        // Cleared first, so that texts from an earlier load do not mix with these rows.
        tables.Language().Clear();
        LoadText(
            tables.Language(),
            TableText({LanguageRow(403000, "OK", "OK"), LanguageRow(403001, "Cancel", "Cancel"),
                       LanguageRow(1, "{0}", "{0}"), LanguageRow(10030, "", "Travel {0} s"),
                       LanguageRow(10041, "", "Ends in {0}"), LanguageRow(10043, "", "Worth {0} coins"),
                       LanguageRow(402009, "", "You traveled {0} s"), LanguageRow(402010, "", "+{0} coins"),
                       LanguageRow(407001, "", "Prestiges so far: {0}"),
                       LanguageRow(407002, "", "This prestige: x{0}"),
                       LanguageRow(407003, "", "Multiplier afterwards: x{0}"),
                       LanguageRow(410118, "", "{0} brought you a gift!"), LanguageRow(40001, "", "Deal!"),
                       LanguageRow(396001, "", "Wooden crate"), LanguageRow(396002, "", "Diamond chest"),
                       LanguageRow(396100, "", "Watch to open"), LanguageRow(370001, "", "Coins"),
                       LanguageRow(370002, "", "Diamonds")}));
        const std::vector<std::string> models = {"AccountModel", "GameModel", "GiftModel", "PrestigeModel"};
        GameEntry::Model().Initialize(models);
        // Four models are registered, but data is initialised for these three modules alone; a
        // test that needs game model data has to provide it.
        for (EModuleType module : {EModuleType::Account, EModuleType::Gift, EModuleType::Prestige}) {
            GameEntry::Model().InitModelData(module);
        }
        for (int id : {20001, 20002}) {
            // Builds one small JSON object for each gift, for example
            // {"Id":20001,"GiftType":1,"GiftStatus":1}. The ids must match those in the shop rows
            // above.
            GameEntry::Model().UpdateModelData(EModuleType::Gift, R"({"Id":)" + std::to_string(id) +
                                                                      R"(,"GiftType":1,"GiftStatus":1})");
        }
    }
    void TearDown() override {
        // The models go first, while the base fixture they were set up on still stands.
        GameEntry::Model().Clear();
        CommonWindowFixture::TearDown();
    }
    // The floating box's delay as the Define table holds it.
    virtual std::string DefineTen() const { return "30"; }

    static std::vector<std::string> Gift(int id, int sort, const std::string& goods, int seconds) {
        // The table reads columns by position, so the empty and fixed entries must stay in place.
        // Counted from one, id is column 2, sort 5, goods 8 and seconds 14.
        return {"",
                std::to_string(id),
                "",
                "6",
                std::to_string(sort),
                "2",
                "40",
                goods,
                "img",
                "0",
                "0",
                "0",
                "1_1_1_3",
                std::to_string(seconds),
                ""};
    }
    static std::string TextOf(UIWindow* window, const char* path) {
        host::GameObject* object = window->WindowObject()->Find(path);
        // Gives "<missing>" for a wrong path, so a failed comparison shows the cause.
        return object != nullptr ? object->GetComponent<host::Text>()->GetText() : "<missing>";
    }
    static bool Shown(UIWindow* window, const char* path) {
        host::GameObject* object = window->WindowObject()->Find(path);
        // Looks at the whole parent chain: an object that is active itself but sits under a hidden
        // panel counts as not shown. A missing path also gives false, so a check for false does
        // not prove that the object exists.
        return object != nullptr && object->ActiveInHierarchy();
    }
    void Tap(UIWindow* window, const char* path) {
        // Frames on both sides of the press let deferred work finish before the button is used and
        // before the caller checks the result.
        Frame();
        window->WindowObject()->Find(path)->GetComponent<host::Button>()->Press();
        Frame();
    }
};

// How many events of one id were seen, with the first two integer values of each (-1 when absent).
class Seen {
public:
    // Being a template, it takes an event enum value or a plain integer without a cast at the
    // call.
    template <class Id>
    explicit Seen(Id id) {
        GameEntry::Event().Subscribe(id, EventHandler::Of<&Seen::On>(this));
    }
    // The handler points at this object, so it has to be removed before the object goes; copying
    // is ruled out because a copy would have no subscription of its own.
    ~Seen() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    Seen(const Seen&) = delete;
    Seen& operator=(const Seen&) = delete;

    struct Values {
        long long first = -1;
        long long second = -1;
        ObjectRef sender;
    };
    std::vector<Values> seen;

private:
    void On(ObjectRef sender, const GameEventArgs& e) {
        // Both values start at -1, so an event whose payload matches none of the types below is
        // still recorded and counted.
        Values values;
        values.sender = sender;
        // Each cast matches one exact payload type, so an event takes at most one branch. A new
        // payload type needs its own branch, or its values stay at -1.
        if (const auto* one = dynamic_cast<const EventData<int>*>(&e)) {
            values.first = one->Data;
        } else if (const auto* two = dynamic_cast<const EventData<int, int>*>(&e)) {
            values.first = two->DataT;
            values.second = two->DataK;
        } else if (const auto* fly = dynamic_cast<const EventData<int, host::Vector3>*>(&e)) {
            values.first = fly->DataT;
        } else if (const auto* advert = dynamic_cast<const EventData<int, std::string>*>(&e)) {
            values.first = advert->DataT;
        } else if (const auto* item = dynamic_cast<const EventData<ItemInfo, EItemSource>*>(&e)) {
            // Packs item and count into one number: 600 of item 101 becomes 101000600. The two
            // parts can be told apart while the count stays below 1000000; the item's source goes
            // into second.
            values.first = item->DataT.ItemId() * 1000000LL + static_cast<long long>(item->DataT.ItemCount());
            values.second = static_cast<int>(item->DataK);
        }
        seen.push_back(values);
    }
};

} // namespace brumbix::test
