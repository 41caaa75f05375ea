/*
 * Adds boost tables, texts and the account and game models to the common window fixture, along
 * with helpers to set account fields, read texts and tap buttons. Fired listens to one event id
 * for as long as it lives and keeps what each event carried. A test usually sets the account,
 * opens its window, taps, and compares the values Fired collected.
 */
#pragma once

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "game/state/account/AccountModel.h"
#include "game/state/game/GameModel.h"
#include "game/state/table/DefineTable.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "ui/windows/common/CommonWindowFixture.h"

#include <string>
#include <vector>

namespace brumbix::test {

// The boost windows' tables (a block of 1800 s for 20 diamonds, 300 s of triple speed, 600 s of energy
// box) and texts, with an account whose fields a test sets.
class BoostWindowFixture : public CommonWindowFixture {
protected:
    void SetUp() override {
        CommonWindowFixture::SetUp();
        // The ceiling of 9000 s is five blocks of 1800 s, which matches the five bars of the
        // double-speed window.
        LoadText(GameEntry::Table().Define(), TableText({{"price", "13", "", "20"},
                                                         {"block", "14", "", "1800"},
                                                         {"triple", "50", "", "300"},
                                                         {"energy", "53", "", "600"},
                                                         {"ceiling", "54", "", "9000"}}));
        // Again with the boost texts: a table loads once.
        GameEntry::Table().Language().Clear();
        LoadText(GameEntry::Table().Language(),
                 TableText({LanguageRow(403000, "OK", "OK"), LanguageRow(403001, "Cancel", "Cancel"),
                            LanguageRow(10025, "Each boost gives {0} s", "Each boost gives {0} s"),
                            LanguageRow(14, "{0}", "{0}"), LanguageRow(406200, "Free", "Free"),
                            LanguageRow(409011, "{0} coins", "{0} coins")}));
        const std::vector<std::string> models = {"AccountModel", "GameModel"};
        // The models are created before InitModelData and before GetModel is used on them.
        GameEntry::Model().Initialize(models);
        GameEntry::Model().InitModelData(EModuleType::Account);
    }
    void TearDown() override {
        // The models are cleared before the base fixture takes down the services beneath them.
        GameEntry::Model().Clear();
        CommonWindowFixture::TearDown();
    }
    AccountModel& Account() { return *GameEntry::Model().GetModel<AccountModel>(); }
    void SetAccount(const std::string& fields) {
        // Takes the inside of a JSON object without braces: "DoubleSpeedTime":0 becomes
        // {"Id":1109,"DoubleSpeedTime":0}. It needs at least one field, because a comma precedes
        // it.
        GameEntry::Model().UpdateModelData(EModuleType::Account, "{\"Id\":1109," + fields + "}");
    }
    static std::string TextOf(UIWindow* window, const char* path) {
        host::GameObject* object = window->WindowObject()->Find(path);
        // A wrong path shows up as "<missing>" in the failed comparison instead of crashing the
        // test.
        return object != nullptr ? object->GetComponent<host::Text>()->GetText() : "<missing>";
    }
    void Tap(UIWindow* window, const char* path) {
        // The first frame lets a newly opened window's buttons start before the press; the second
        // delivers events the press has queued.
        Frame();
        window->WindowObject()->Find(path)->GetComponent<host::Button>()->Press();
        Frame();
    }
};

// The integer payloads (-1 for none) of every event of one id.
class Fired {
public:
    template <class Id>
    explicit Fired(Id id) {
        GameEntry::Event().Subscribe(id, EventHandler::Of<&Fired::On>(this));
    }
    ~Fired() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    // The subscription holds this object's address, so a copy would not be subscribed itself.
    Fired(const Fired&) = delete;
    Fired& operator=(const Fired&) = delete;

    std::vector<int> values;

private:
    void On(ObjectRef, const GameEventArgs& e) {
        // An event with a payload of another type also counts as -1, so a real payload of -1
        // cannot be told apart from none.
        const auto* data = dynamic_cast<const EventData<int>*>(&e);
        values.push_back(data != nullptr ? data->Data : -1);
    }
};

} // namespace brumbix::test
