/*
 * Tests the tutorial window on top of the real main screen. SetUp creates the steps and opens both
 * windows, Show sends GuideStart and lets the step settle, and PressProxy stands for the player's
 * tap. A press finishes the step in the GuideModel, puts the lifted target back and lets the next
 * step of the group follow. Tests that need a later step finish the earlier ones in the model
 * first, since the window picks the first step still open.
 */
#include "ui/windows/guide/UIGuideWindow.h"

#include "../../main/mainwindow/MainScreenFixture.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/create/GuideCreateControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/guide/GuideModel.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/RectTransform.h"
#include "host/ui/Button.h"
#include "host/ui/UiSystem.h"
#include "ui/windows/guide/UIGuideHandBehaviour.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// Looks for a part of a line, so a test need not repeat a whole warning. An empty list gives
// false.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A new game on the shipped tables with the real main window and guide window over it.
class UIGuideWindowTest : public MainScreenFixture {
protected:
    // The guide model is added to the base list because Guide() below dereferences it without a
    // check.
    std::vector<std::string> ModelNames() const override {
        std::vector<std::string> names = MainScreenFixture::ModelNames();
        names.emplace_back("GuideModel");
        return names;
    }
    void SetUp() override {
        MainScreenFixture::SetUp();
        // The steps are created and grouped before the guide window opens, and after the base
        // SetUp, which provides the tables and models they rest on.
        GuideCreateControl().Create();
        Guide().InitGuideGroup();
        // The path has to be in this set before OpenWindow, because the window's template is
        // needed there.
        realTemplates.insert(UIInfo::UIGuideWindow.Path());
        OpenMain();
        UI().OpenWindow(UIInfo::UIGuideWindow);
        const auto windows = UI().GetLayer(LayerType::GUIDELayer)->GetWindowList("UIGuideWindow");
        ASSERT_EQ(windows.size(), 1u);
        guide = dynamic_cast<UIGuideWindow*>(windows.front());
        ASSERT_NE(guide, nullptr);
        // A layout pass before any test reads a position, so that world positions are already the
        // settled ones.
        Host().Ui().Layout();
        // Start and end of the mask share one handler and one counter: a step that has begun gives
        // 1, and its end makes it 2.
        GameEntry::Event().Subscribe(UIEvent::GuideMaskStart,
                                     EventHandler::Of<&UIGuideWindowTest::Heard>(this));
        GameEntry::Event().Subscribe(UIEvent::GuideMaskEnd,
                                     EventHandler::Of<&UIGuideWindowTest::Heard>(this));
    }
    void TearDown() override {
        // The handlers point at this object, so they are taken out before the fixture below is
        // torn down.
        GameEntry::Event().Unsubscribe(UIEvent::GuideMaskStart,
                                       EventHandler::Of<&UIGuideWindowTest::Heard>(this));
        GameEntry::Event().Unsubscribe(UIEvent::GuideMaskEnd,
                                       EventHandler::Of<&UIGuideWindowTest::Heard>(this));
        MainScreenFixture::TearDown();
    }
    void Heard(ObjectRef, const GameEventArgs&) { ++masks; }

    GuideModel& Guide() { return *GameEntry::Model().GetModel<GuideModel>(); }
    host::GameObject* Child(const char* name) const { return guide->WindowObject()->Find(name); }
    bool Dimmed() const { return Child("Bg")->ActiveSelf(); }
    // Either object counts as a mask, so false means that both are off.
    bool MaskShown() const { return Child("Mask")->ActiveSelf() || Child("GuideBtn")->ActiveSelf(); }
    // Waits out the start delay and two follows, so that the target stands still and is lifted.
    void Show() {
        GameEntry::Event().FireNow(this, UIEvent::GuideStart);
        RunFor(800);
    }
    // Calls the click handler directly with the proxy's object, so no raycast or screen position
    // plays a part.
    void PressProxy() { guide->OnClick(&guide->ProxyButton()->GetGameObject()); }
    // Returns 0 when no step is running; the steps used here are numbered from 1.
    int StepShown() const { return guide->CurrentStep() != nullptr ? guide->CurrentStep()->Id() : 0; }

    // Borrowed from the UI layer, which holds the window. SetUp fails if it is not found.
    UIGuideWindow* guide = nullptr;
    int masks = 0;
};

// The first steps of the shipped table: the target goes up into the guide's root and back to its own place,
// the proxy and the hand stand where it stands, and each press chains to the next step.
TEST_F(UIGuideWindowTest, AStepLiftsItsTargetPointsAtItAndPuttingItBackRestoresItsPlace) {
    // The button's home is noted before Show, since lifting changes its parent. The world position
    // must hold while it is lifted, and the local position, parent and sibling index must return
    // afterwards.
    host::GameObject* produce = Find("Vehicle/ProduceBtn");
    host::GameObject* home = produce->Parent();
    const int sibling = produce->SiblingIndex();
    const host::Vector3 local = produce->GetTransform().LocalPosition();
    const host::Vector3 world = produce->GetTransform().Position();

    Show();
    ASSERT_EQ(StepShown(), 1);
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(guide->Lifted(), produce);
    EXPECT_EQ(produce->Parent(), Child("Root"));
    EXPECT_EQ(produce->GetTransform().Position(), world) << "lifted, it stays where it is on screen";
    EXPECT_EQ(guide->ProxyButton()->GetGameObject().GetTransform().Position(), world);
    UIGuideHandBehaviour* hand = guide->CurrentHand();
    ASSERT_EQ(hand, guide->Hand(EGuideHandPosition::Bottom));
    EXPECT_TRUE(hand->Shown());
    // The rect is in the button's own space with x and y at its corner, so the middle is the
    // corner plus half the size: x = 0 and width 200 give 100. TransformPoint then turns that into
    // a world position.
    const host::RectTransform::Rect& r = produce->GetRectTransform()->GetRect();
    const host::Vector3 centre =
        produce->GetTransform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
    EXPECT_EQ(hand->Object()->GetTransform().Position(), centre) << "the hand points at the middle";
    // The button's origin is not its middle. Without this check, a hand placed on the origin could
    // pass the test above unnoticed.
    EXPECT_NE(centre, world);
    EXPECT_EQ(hand->Object()->Find("Text/Label")->GetComponent<host::Text>()->GetText(),
              GameEntry::Table().Language().GetString(390001));
    EXPECT_EQ(masks, 1) << "the mask started";
    Host().Ui().Layout();
    EXPECT_EQ(produce->GetTransform().Position(), world) << "and the layout keeps it there";

    const int taps = Opened("UITextWindow");
    PressProxy();
    EXPECT_EQ(Opened("UITextWindow"), taps + 1) << "the proxy pressed the real button";
    // No frame runs between the press and these checks, so finishing the step and putting the
    // button back both happen inside the click.
    EXPECT_TRUE(Guide().Get(1)->IsFinish());
    EXPECT_EQ(produce->Parent(), home);
    EXPECT_EQ(produce->SiblingIndex(), sibling);
    EXPECT_EQ(produce->GetTransform().LocalPosition(), local);
    EXPECT_EQ(masks, 2) << "the mask ended";
    RunFor(800);
    EXPECT_EQ(StepShown(), 2) << "chained at once";
    EXPECT_EQ(guide->CurrentHand(), guide->Hand(EGuideHandPosition::Left));
    // Back under its parent, the button is subject to the main screen's layout again, so a pass
    // runs before its world position is compared.
    Host().Ui().Layout();
    EXPECT_EQ(produce->GetTransform().Position(), world) << "back in its own place on screen";
}

// Each hand position of the table has its hand; Top has none, so such a step never shows a stuck mask.
TEST_F(UIGuideWindowTest, EveryHandPositionHasItsOwnHandButTop) {
    std::set<UIGuideHandBehaviour*> hands;
    // Positions 0 to 8 are nine values. Top has no hand, and the set must end with eight entries,
    // which proves that no two positions share one.
    for (int position = 0; position <= 8; ++position) {
        UIGuideHandBehaviour* hand = guide->Hand(static_cast<EGuideHandPosition>(position));
        if (position == static_cast<int>(EGuideHandPosition::Top)) {
            EXPECT_EQ(hand, nullptr);
            continue;
        }
        ASSERT_NE(hand, nullptr) << position;
        EXPECT_FALSE(hand->Shown());
        hands.insert(hand);
        // At either side of the screen its text box still fits on it.
        host::GameObject* box = hand->Object()->Find("Text");
        for (const float x : {-500.0f, 0.0f, 500.0f}) {
            hand->SetLocalPosition({x, 0.0f, 0.0f});
            // The text box is moved relative to the hand until it lies within 524 to either side.
            // With the hand at 500 and a box 300 wide, its offset may be at most -126: 500 - 126 +
            // 150 = 524.
            hand->KeepTextInside(524.0f);
            const float centre = x + box->GetRectTransform()->AnchoredPosition().x;
            const float half = box->GetRectTransform()->SizeDelta().x * 0.5f;
            EXPECT_LE(centre + half, 524.0f) << position << " at " << x;
            EXPECT_GE(centre - half, -524.0f) << position << " at " << x;
        }
    }
    EXPECT_EQ(hands.size(), 8u);
}

// The skill row of step 10 is pointed at like any other; a step whose window is not packed (here the time
// machine of step 13) is skipped with a Warning and the chain goes on; the finish leaves nothing on screen
// and a finished tutorial shows no more forced steps.
TEST_F(UIGuideWindowTest, StepsWithoutTheirWindowAreSkippedAndTheFinishLeavesNoMask) {
    assets->unpacked.insert(UIInfo::UITimeTravelWindow.Path());
    // Steps 1 to 9 are finished in the model without being played, so the next start begins at
    // step 10.
    for (int id = 1; id <= 9; ++id) {
        Guide().Get(id)->FinishGuide();
    }
    Show();
    ASSERT_EQ(StepShown(), 10);
    EXPECT_NE(guide->Lifted(), nullptr);
    EXPECT_EQ(guide->Lifted()->Name(), "UseBtn") << "the skill row's button";
    PressProxy();
    RunFor(800);
    EXPECT_TRUE(Guide().Get(10)->IsFinish());
    ASSERT_EQ(StepShown(), 11) << "chained at once";
    PressProxy();
    RunFor(800);
    EXPECT_FALSE(MaskShown()) << "step 11 ends its group";
    // Nothing chains across the end of a group, so step 12 needs a new GuideStart, which Show
    // sends.
    Show();
    ASSERT_EQ(StepShown(), 12);
    PressProxy();
    RunFor(800);
    // Only step 12 was pressed. Step 13 is marked as finished by being skipped, and with it the
    // account counts the whole tutorial as done.
    EXPECT_TRUE(Guide().Get(13)->IsFinish()) << "the time machine is not packed: skipped";
    EXPECT_TRUE(Contains(m_Log.Warnings(), "The tutorial step 13 points at UITimeTravelWindow_FreeBtn"));
    EXPECT_FALSE(Contains(m_Log.Warnings(), "The tutorial step 10")) << "the skill row is built";
    EXPECT_TRUE(Account().GetAccountData()->IsFinishGuide());
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(guide->Lifted(), nullptr);
    Show();
    EXPECT_EQ(StepShown(), 0) << "nothing forced after the tutorial";
    EXPECT_FALSE(Dimmed());
}

TEST_F(UIGuideWindowTest, PopUpsHoldStepsBackAndAWeakStepGivesWayToAnyWindow) {
    // The shop counts as a pop-up. While it is open a GuideStart shows no step; once it is closed,
    // the next one brings up step 1.
    UI().OpenWindow(UIInfo::UIShopWindow);
    ASSERT_TRUE(UI().IsShowPop());
    Show();
    EXPECT_EQ(StepShown(), 0);
    EXPECT_FALSE(Dimmed()) << "the step that cannot show leaves nothing behind";
    UI().CloseWindow(UIInfo::UIShopWindow);
    Show();
    EXPECT_EQ(StepShown(), 1);

    for (int id = 1; id <= 13; ++id) {
        Guide().Get(id)->FinishGuide();
    }
    // Step 1 is still on screen from above. Its record is finished in the loop, and this call
    // makes the window finish as well.
    guide->FinishGuide();
    // Meets the condition of step 14. The test sends no GuideStart here, so the step has to begin
    // without one.
    Guide().Get(14)->FinishTask(0);
    EventLog closes({static_cast<int>(UIEvent::GuideCloseUI)});
    RunFor(800);
    ASSERT_EQ(StepShown(), 14) << "its condition met, the weak step starts at once";
    EXPECT_EQ(closes.Count(UIEvent::GuideCloseUI), 0) << "a role-unlock step that is closed stays quiet";
    EXPECT_FALSE(Dimmed()) << "a weak step leaves the screen to the player";
    EXPECT_TRUE(guide->ProxyButton()->GetGameObject().ActiveSelf());
    // The event takes the weak step off the screen but does not finish it, so the next start shows
    // step 14 again.
    GameEntry::Event().FireNow(this, UIEvent::GuideCloseUI);
    EXPECT_EQ(StepShown(), 0);
    EXPECT_FALSE(Guide().Get(14)->IsFinish());
    Show();
    EXPECT_EQ(StepShown(), 14);
}

} // namespace
} // namespace brumbix::test
