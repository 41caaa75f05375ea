/*
 * Tests the wheel in two layers: first the angle arithmetic of SpinPath on its own, then the
 * window that turns the wheel by it. The window tests build a sixteen-cell wheel from generated
 * table rows, with three free spins and a price of 10. Seen records the events the window raises,
 * and Advance moves time forward so that a spin can be looked at midway, at its stop and after it.
 * Table ids run from 1 to 16 while cells run from 0 to 15, so the cell is the id minus one.
 */
#include "ui/windows/spin/UISpinWindow.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/routine/CoroutineManager.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/spin/SpinModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/TurntableTable.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "ui/windows/common/CommonWindowFixture.h"
#include "ui/windows/spin/SpinPath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// The cell under the pointer for a wheel at z: cell k sits k steps counter-clockwise from the pointer,
// and the wheel's z falls as it turns clockwise.
int CellAt(float z) {
    // With cells of 22.5 degrees, z = -112.5 gives 112.5 turned and so cell 5. A positive z would
    // make the remainder negative, so a full turn is added: z = 100 becomes 260. Close to a full
    // turn the rounding can reach 16, which the final modulo brings back to 0.
    const float turned = std::fmod(-z, 360.0f) + (z > 0.0f ? 360.0f : 0.0f);
    return static_cast<int>(std::lround(turned / SpinPath::kCellAngle)) % SpinPath::kCells;
}

TEST(SpinPathTest, EveryTurnGoesForwardFiveTurnsAndMoreAndStopsOnItsTarget) {
    struct Case {
        int from;
        int to;
        int steps;
        float angle;
    };
    // The steps are to - from + 16, so they lie between 1 and 31 and the wheel never turns back or
    // stands still. The angle is five turns plus 22.5 degrees a step: from 5 to 2 is 13 steps,
    // 1800 + 292.5 = 2092.5.
    for (const Case c : {Case{0, 0, 16, 2160.0f}, Case{5, 2, 13, 2092.5f}, Case{15, 0, 1, 1822.5f},
                         Case{0, 15, 31, 2497.5f}, Case{7, 7, 16, 2160.0f}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_EQ(SpinPath::Steps(c.from, c.to), c.steps);
        EXPECT_FLOAT_EQ(SpinPath::MaxAngle(c.from, c.to), c.angle);
    }
    // A run of spins from a wheel at rest: each one ends on its target, whatever the one before left.
    float z = 0.0f;
    int at = 0;
    // The targets include staying on the same cell (0 from rest, 15 after 15) and passing the end
    // of the wheel (15 to 1). After target 3 the wheel is at -67.5; the 28 steps to 15 add 2430
    // degrees and leave it at -337.5.
    for (const int target : {0, 3, 15, 15, 1, 8, 2}) {
        SCOPED_TRACE(target);
        z = SpinPath::ZAfter(z, SpinPath::MaxAngle(at, target));
        // ZAfter folds the angle back into one turn, so z does not grow from spin to spin and lose
        // precision.
        EXPECT_GT(z, -360.0f);
        EXPECT_LE(z, 0.0f);
        EXPECT_EQ(CellAt(z), target);
        at = target;
    }
    // A start that is not on a cell is kept as it is: 100 - 2092.5 = -1992.5, which folds to
    // -192.5.
    EXPECT_FLOAT_EQ(SpinPath::ZAfter(100.0f, 2092.5f), std::fmod(100.0f - 2092.5f, 360.0f));
}

class UISpinWindowTest : public CommonWindowFixture {
protected:
    void SetUp() override {
        CommonWindowFixture::SetUp();
        GameEntry::Coroutine().Initialize(Host().SceneWorld().CreateObject("Workers", nullptr));
        std::string wheel;
        // The prize amount is five times the id, so each cell has its own text: id 1 shows x5 in
        // cell 0 and id 16 shows x80 in cell 15.
        for (int id = 1; id <= 16; ++id) {
            wheel += "slot\t" + std::to_string(id) + "\t\t2*" + std::to_string(id * 5) +
                     "\t1\tCommon.icon_diamond\n";
        }
        LoadText(GameEntry::Table().Turntable(), wheel);
        // Define row 11 holds the price on the right button and row 12 the number of free spins.
        LoadText(GameEntry::Table().Define(),
                 TableText({{"price", "11", "", "10"}, {"spins", "12", "", "3"}}));
        GameEntry::Table().Language().Clear();
        // The plural and the singular text are separate rows, so a test can tell which one the
        // window picked.
        LoadText(GameEntry::Table().Language(),
                 TableText({LanguageRow(1, "{0}", "x{0}"), LanguageRow(406201, "{0}", "{0} free spins"),
                            LanguageRow(406202, "{0}", "{0} free spin")}));
        GameEntry::Model().Initialize(std::vector<std::string>{"SpinModel"});
        GameEntry::Model().InitModelData(EModuleType::Spin);
    }
    void TearDown() override {
        GameEntry::Model().Clear();
        CommonWindowFixture::TearDown();
    }
    SpinModel& Spins() { return *GameEntry::Model().GetModel<SpinModel>(); }
    UISpinWindow* Open() {
        UI().OpenWindow(UIInfo::UISpinWindow);
        Frame();
        return Window<UISpinWindow>(UIInfo::UISpinWindow);
    }
    static host::GameObject* Find(UISpinWindow* window, const char* path) {
        return window->WindowObject()->Find(path);
    }
    static std::string TextOf(UISpinWindow* window, const char* path) {
        return Find(window, path)->GetComponent<host::Text>()->GetText();
    }
    void Tap(UISpinWindow* window, const char* path) {
        Frame();
        Find(window, path)->GetComponent<host::Button>()->Press();
        Frame();
    }
};

// The integer payloads (-1 for none) of every event of one id.
struct Seen {
    // The constructor is a template so that ids of different event enums can be passed without a
    // cast.
    template <class Id>
    explicit Seen(Id id) {
        GameEntry::Event().Subscribe(id, EventHandler::Of<&Seen::On>(this));
    }
    ~Seen() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    Seen(const Seen&) = delete;
    Seen& operator=(const Seen&) = delete;
    std::vector<int> values;
    void On(ObjectRef, const GameEventArgs& e) {
        const auto* data = dynamic_cast<const EventData<int>*>(&e);
        values.push_back(data != nullptr ? data->Data : -1);
    }
};

TEST_F(UISpinWindowTest, TheCellsShowTheirPrizesAndTheButtonsAskForTheirWay) {
    UISpinWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "Panel/Center/CircleLayout/Cell0/Num"), "x5");
    EXPECT_EQ(TextOf(window, "Panel/Center/CircleLayout/Cell15/Num"), "x80");
    EXPECT_EQ(TextOf(window, "Panel/RightBtn/Price"), "10");
    EXPECT_EQ(TextOf(window, "Panel/OpenBtn/Time"), "3 free spins");
    Seen ways(EventID::Spin);
    Tap(window, "Panel/OpenBtn");
    Tap(window, "Panel/CenterImageBtn");
    Tap(window, "Panel/LeftBtn");
    Tap(window, "Panel/RightBtn");
    // While free spins are left, the free button and the centre ask for the same way, 103. The
    // left and right buttons ask for 3 and 2.
    EXPECT_EQ(ways.values, (std::vector<int>{103, 103, 3, 2}));

    // One spin left: the singular text; none: no free button and the centre asks for a video.
    Spins().SpendCount();
    Spins().SpendCount();
    Frame();
    EXPECT_EQ(TextOf(window, "Panel/OpenBtn/Time"), "1 free spin");
    Spins().SpendCount();
    Frame();
    EXPECT_FALSE(Find(window, "Panel/OpenBtn")->ActiveSelf());
    Tap(window, "Panel/CenterImageBtn");
    // With no free spin left the centre sends 3, the same as the left button.
    EXPECT_EQ(ways.values.back(), 3);
}

TEST_F(UISpinWindowTest, ASpinTurnsOntoItsCellInFourSecondsAndAsksForThePrizeOnce) {
    UISpinWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Seen asked(EventID::GetSpinReward);
    // The ids just outside 1 to 16 on both sides are logged and dropped, and the click mask must
    // stay off, or the buttons would be blocked with no spin to free them.
    GameEntry::Event().Fire(this, UIEvent::PlaySpin, 17);
    GameEntry::Event().Fire(this, UIEvent::PlaySpin, 0);
    Frame();
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Turntable id 17 is not a cell of the wheel",
                                                        "Turntable id 0 is not a cell of the wheel"}));
    EXPECT_FALSE(Find(window, "MaskClick")->ActiveSelf());

    GameEntry::Event().Fire(this, UIEvent::PlaySpin, 6); // cell 5
    Frame();
    EXPECT_TRUE(Find(window, "MaskClick")->ActiveSelf()) << "no button while it turns";
    // The times add up from the start of the spin: at about 3.5 seconds it still turns, at 4.2 it
    // has stopped, and at 5.3 the prize has been asked for.
    Advance(3'500);
    EXPECT_TRUE(window->Spinning());
    EXPECT_TRUE(asked.values.empty());
    Advance(700);
    EXPECT_EQ(window->CurrentCell(), 5);
    const float z = Find(window, "Panel/Center")->GetTransform().LocalEulerAngles().z;
    // The rotation may be reported as 247.5 where the path gives -112.5. Both are the same
    // position, so the difference is compared modulo 360.
    EXPECT_NEAR(std::fmod(z - SpinPath::ZAfter(0.0f, SpinPath::MaxAngle(0, 5)), 360.0f), 0.0f, 0.01f);
    EXPECT_EQ(CellAt(z), 5);
    EXPECT_TRUE(Find(window, "Panel/Center/Highlights/H05")->ActiveSelf());
    Advance(1'100);
    // The single -1 means one event without an integer payload, so the prize was asked for once
    // and not again.
    EXPECT_EQ(asked.values, std::vector<int>{-1});
    EXPECT_FALSE(Find(window, "MaskClick")->ActiveSelf());
}

} // namespace
} // namespace brumbix::test
