/*
 * Opens the OK and cancel dialog through the helpers or a hand-filled parameter and checks its
 * layout, what each button runs, and the coin and diamond flights its items start when it closes.
 * The tests find the dialog again through Dialog() each time, because a closed window may be
 * reused for a later one. Leftovers from an earlier dialog, such as actions or items, would
 * therefore show up as wrong counts.
 */
#include "ui/windows/common/UIDialogOkAndCancelWindow.h"

#include "CommonWindowFixture.h"
#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/state/event/BaseEvent.h"
#include "game/state/event/UIEvent.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "ui/main/dialog/UIManagerExtend.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The fly events as "<coin|diamond> <count>" with the position they start from.
class FlyRecorder {
public:
    void OnCoin(ObjectRef, const GameEventArgs& e) { Record("coin", e); }
    void OnDiamond(ObjectRef, const GameEventArgs& e) { Record("diamond", e); }

    std::vector<std::string> flights;
    std::vector<host::Vector3> from;

private:
    void Record(const char* kind, const GameEventArgs& e) {
        const auto* data = dynamic_cast<const EventData<int, host::Vector3>*>(&e);
        // A wrong payload type fails the test and leaves this function, so flights and from always
        // grow together.
        ASSERT_NE(data, nullptr);
        flights.push_back(std::string(kind) + " " + std::to_string(data->DataT));
        from.push_back(data->DataK);
    }
};

class UIDialogOkAndCancelWindowTest : public CommonWindowFixture {
protected:
    // Returns the last window in the list, or null when none is open. Part and TextOf use it
    // unchecked, so a dialog must be open when they are called.
    UIDialogOkAndCancelWindow* Dialog() const {
        return Window<UIDialogOkAndCancelWindow>(UIInfo::UIDialogOkAndCancelWindow);
    }
    host::GameObject* Part(const char* path) const { return Dialog()->WindowObject()->Find(path); }
    std::string TextOf(const char* path) const { return Part(path)->GetComponent<host::Text>()->GetText(); }
    // Starts the buttons' extensions, then taps.
    void Tap(const char* path) {
        // No frame follows the press, so a test can still see that events wait in the queue.
        Frame();
        Part(path)->GetComponent<host::Button>()->Press();
    }
    DialogShowParam::Action Ok() {
        // The action captures the fixture and counts its runs in oks, which carries on across the
        // cases of one test unless it is reset.
        return [this] { ++oks; };
    }

    int oks = 0;
};

// What each helper's dialog shows: title line, close button, OK button and the labels.
TEST_F(UIDialogOkAndCancelWindowTest, EachTypeShowsItsTitleContentAndButtons) {
    // The last two cases use the same helper and differ only in the title: an empty one hides the
    // title object and also leaves its text empty, even after a dialog titled "Reset".
    const struct {
        const char* name;
        std::function<void()> open;
        bool title;
        bool close;
        bool ok;
    } cases[] = {
        {"ok and cancel", [&] { UIManagerExtend::WarnWithOkAndCancel(UI(), "Reset", "Sure?", Ok()); }, true,
         true, false},
        {"ok only", [&] { UIManagerExtend::WarnWithOkOnly(UI(), "Reset", "Sure?", Ok()); }, true, true, true},
        {"no close", [&] { UIManagerExtend::WarnWithOkOnlyWithoutClose(UI(), "Reset", "Sure?", Ok(), {}); },
         true, false, true},
        {"no title", [&] { UIManagerExtend::WarnWithOkOnlyWithoutClose(UI(), "", "Sure?", Ok(), {}); }, false,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int inUse = InUse<DialogShowParam>();
        c.open();
        ASSERT_NE(Dialog(), nullptr);
        // The count is unchanged straight after opening, so the dialog has already given its
        // parameter back to the pool by then.
        EXPECT_EQ(InUse<DialogShowParam>(), inUse);
        EXPECT_EQ(Part("Panel/Title")->ActiveSelf(), c.title);
        EXPECT_EQ(TextOf("Panel/Title"), c.title ? "Reset" : "");
        EXPECT_EQ(TextOf("Panel/Content"), "Sure?");
        EXPECT_EQ(Part("Panel/Close")->ActiveSelf(), c.close);
        EXPECT_EQ(Part("Panel/Buttons/Ok")->ActiveSelf(), c.ok);
        EXPECT_EQ(TextOf("Panel/Buttons/Left/Text"), "Cancel");
        EXPECT_EQ(TextOf("Panel/Buttons/Right/Text"), "OK");
        EXPECT_EQ(TextOf("Panel/Buttons/Ok/Face/Text"), "OK");
        // Without this close, the next case would open its dialog while this one is still showing.
        UI().CloseWindowInstance(Dialog());
    }
    // The labels follow the language.
    UIManagerExtend::WarnWithOkAndCancel(UI(), "t", "c", Ok());
    Frame();
    GameEntry::Localization().SetLanguage(LanguageType::ChineseSimplified);
    // FireNow delivers the event at once, so the labels have changed without another frame.
    GameEntry::Event().FireNow(this, BaseEvent::Language);
    EXPECT_EQ(TextOf("Panel/Buttons/Left/Text"), "取消");
    EXPECT_EQ(TextOf("Panel/Buttons/Right/Text"), "确定");
}

TEST_F(UIDialogOkAndCancelWindowTest, EachButtonRunsItsActionAndCloses) {
    // A tap on the mask neither runs an action nor closes the dialog. The close button closes
    // without running the cancel action, and the single OK button runs rightAction just as the
    // right button does.
    const struct {
        const char* button;
        bool okOnly;
        int oks;
        int cancels;
        bool closes;
    } cases[] = {
        {"Mask", false, 0, 0, false},
        {"Panel/Close", false, 0, 0, true},
        {"Panel/Buttons/Left", false, 0, 1, true},
        {"Panel/Buttons/Right", false, 1, 0, true},
        {"Panel/Buttons/Ok", true, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        oks = 0;
        int cancels = 0;
        // The parameter comes from the pool and belongs to the dialog after OpenDialog, so it is
        // not touched again here.
        DialogShowParam* param = DialogShowParam::GetParam();
        param->rightAction = Ok();
        // This captures a local of the loop body by reference, which works because the dialog is
        // closed before the iteration ends, by its button or by the call below.
        param->leftAction = [&cancels] { ++cancels; };
        param->type = c.okOnly ? DialogShowParam::EType::OkOnly : DialogShowParam::EType::OkAndCancel;
        UIManagerExtend::OpenDialog(UI(), param);
        Tap(c.button);
        EXPECT_EQ(oks, c.oks);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(UI().IsUIShow(UIInfo::UIDialogOkAndCancelWindow), !c.closes);
        if (!c.closes) {
            UI().CloseWindowInstance(Dialog());
        }
    }
    // The helpers' cancel only closes.
    UIManagerExtend::WarnWithOkAndCancel(UI(), "t", "c", Ok());
    // Clears the count left by the last case, which ran the OK action once.
    oks = 0;
    Tap("Panel/Buttons/Left");
    EXPECT_EQ(oks, 0);
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UIDialogOkAndCancelWindow));
}

TEST_F(UIDialogOkAndCancelWindowTest, AnActionMayOpenAnotherDialogOverTheClosingOne) {
    UIManagerExtend::WarnWithOkAndCancel(
        UI(), "first", "c", [this] { UIManagerExtend::WarnWithOkOnly(UI(), "second", "c", Ok()); });
    // Kept only to compare addresses later; the window behind it is closed by the next tap.
    UIDialogOkAndCancelWindow* first = Dialog();
    Tap("Panel/Buttons/Right");
    const auto windows = Windows(UIInfo::UIDialogOkAndCancelWindow);
    // The action opens the second dialog while the first is still closing. One window must remain,
    // and it must not be the first, or the close would have taken the new dialog with it.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_NE(windows[0], first);
    EXPECT_EQ(TextOf("Panel/Title"), "second");
    // The reused first dialog has dropped its actions.
    Tap("Panel/Buttons/Ok");
    // Exactly one run means that only the second dialog's action was called. Had the first
    // dialog's action run again, it would have opened another dialog and the list would not be
    // empty.
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(Windows(UIInfo::UIDialogOkAndCancelWindow).empty());
}

TEST_F(UIDialogOkAndCancelWindowTest, ItsItemsFlyFromItsPositionWhenItCloses) {
    FlyRecorder recorder;
    GameEntry::Event().Subscribe(UIEvent::FlyCoinAnimation,
                                 EventHandler::Of<&FlyRecorder::OnCoin>(&recorder));
    GameEntry::Event().Subscribe(UIEvent::FlyDiamondAnimation,
                                 EventHandler::Of<&FlyRecorder::OnDiamond>(&recorder));
    ItemList items;
    // Five items give four flights in the order of the list: id 1 flies as coins, id 2 as
    // diamonds, and 101 and 7 together give only the "coin 10000". The last count is the largest
    // 64-bit value and is capped at INT_MAX, because the event carries an int.
    for (auto [id, count] : {std::pair<int, std::uint64_t>{1, 500}, {2, 20}, {101, 3}, {7, 9}, {1, ~0ull}}) {
        items.push_back(AcquirePooled<ItemInfo>());
        items.back()->Init(id, count);
    }
    // The list is moved into the dialog, so items must not be used afterwards.
    UIManagerExtend::WarnWithOkOnlyWithoutClose(UI(), "Welcome back", "c", nullptr, std::move(items));
    // Read before the tap, because the dialog is closed afterwards and can no longer be looked up.
    const host::Vector3 position = Dialog()->GetTransform()->Position();
    Tap("Panel/Buttons/Ok");
    EXPECT_TRUE(recorder.flights.empty()) << "queued for the next update";
    // The frame runs the event queue, and the recorder hears the flights only then.
    Frame();
    EXPECT_EQ(recorder.flights, (std::vector<std::string>{"coin 500", "diamond 20", "coin 10000",
                                                          "coin " + std::to_string(INT_MAX)}));
    ASSERT_FALSE(recorder.from.empty());
    EXPECT_EQ(recorder.from[0], position);

    // A later dialog of the same window flies nothing.
    recorder.flights.clear();
    // This dialog is given no items, so any flight heard now would come from a list kept since the
    // previous one.
    UIManagerExtend::WarnWithOkOnly(UI(), "t", "c", nullptr);
    Tap("Panel/Buttons/Ok");
    Frame();
    EXPECT_TRUE(recorder.flights.empty());
    // The recorder is a local, so its subscriptions must end before it goes out of scope.
    GameEntry::Event().UnsubscribeOwner(&recorder);
}

} // namespace
} // namespace brumbix::test
