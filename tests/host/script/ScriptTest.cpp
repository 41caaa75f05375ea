/*
 * Covers play scripts in two stages: turning text into commands, and running those commands
 * against a small live window. The parsing tests compare whole error messages and the fields of
 * each command read. The run tests build a canvas with a button, a label and a list, then step a
 * runner and the UI together frame by frame, so taps and drags go through to the widgets and the
 * checks read back what changed. A failure ends a script and names its line.
 */
#include "../ui/UiFixture.h"
#include "host/FrameTime.h"
#include "host/script/ScriptRunner.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace brumbix::host::test {
namespace {

// One script text with the complete message it must be refused with.
struct ParseErrorCase {
    const char* text;
    const char* error;
};

class ScriptParseErrorTest : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(ScriptParseErrorTest, NamesTheLineAndWhatIsWrong) {
    // The first argument is only the name put before the line number in messages; the text itself
    // comes from the second.
    const ScriptParse parse = ParseScript("play.txt", GetParam().text);
    EXPECT_FALSE(parse);
    EXPECT_EQ(parse.error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParseErrorTest,
    ::testing::Values(
        ParseErrorCase{"# start\n\nwait 1\njump Main",
                       "play.txt:4: unknown command \"jump\" (wait, tap, drag, expect, expect-shown, "
                       "expect-build, screenshot)"},
        ParseErrorCase{"wait soon",
                       "play.txt:1: wait takes SECONDS (0 to a day) or N frames (1 to 86400000)"},
        ParseErrorCase{"wait 0 frames",
                       "play.txt:1: wait takes SECONDS (0 to a day) or N frames (1 to 86400000)"},
        ParseErrorCase{"wait -1", "play.txt:1: wait takes SECONDS (0 to a day) or N frames (1 to 86400000)"},
        // A huge count overflowed the frame it waits for; numbers are bounded where they are read.
        ParseErrorCase{"wait 1\nwait 86400001 frames",
                       "play.txt:2: wait takes SECONDS (0 to a day) or N frames (1 to 86400000)"},
        ParseErrorCase{"wait 9223372036854775807 frames",
                       "play.txt:1: wait takes SECONDS (0 to a day) or N frames (1 to 86400000)"},
        ParseErrorCase{"wait 86401",
                       "play.txt:1: wait takes SECONDS (0 to a day) or N frames (1 to 86400000)"},
        ParseErrorCase{"tap 1e300 5",
                       "play.txt:1: tap a point lies within a million canvas units of the corner"},
        ParseErrorCase{
            "drag List 0 -1e39",
            "play.txt:1: drag needs the distance DX DY (within a million canvas units) after its start"},
        ParseErrorCase{"tap", "play.txt:1: tap needs an object path or a point X Y"},
        ParseErrorCase{"tap 10", "play.txt:1: tap a point needs two numbers, X and Y"},
        ParseErrorCase{"tap A B", "play.txt:1: tap takes an object path or a point X Y, nothing more"},
        ParseErrorCase{
            "drag List 0",
            "play.txt:1: drag needs the distance DX DY (within a million canvas units) after its start"},
        ParseErrorCase{"drag 1 2 3 4 fast", "play.txt:1: drag takes its time in SECONDS last"},
        ParseErrorCase{"expect Title", "play.txt:1: expect needs the text the object shows"},
        ParseErrorCase{"expect Title \"open", "play.txt:1: a quote is not closed"},
        ParseErrorCase{"expect-build Car/Body 1.5",
                       "play.txt:1: expect-build takes an object path and its build-up VALUE (0 to 1)"},
        ParseErrorCase{"expect-build Car/Body",
                       "play.txt:1: expect-build takes an object path and its build-up VALUE (0 to 1)"},
        ParseErrorCase{"expect-shown", "play.txt:1: expect-shown takes one object path"},
        ParseErrorCase{"expect-shown Counter Add", "play.txt:1: expect-shown takes one object path"},
        ParseErrorCase{"screenshot", "play.txt:1: screenshot takes one FILE"}));

TEST(ScriptParseTest, ReadsEveryCommand) {
    // The text mixes in what hand-written scripts contain: a Windows line ending, indentation, a
    // quoted path with a space, trailing blanks and escaped quotes.
    const ScriptParse parse = ParseScript("play.txt", "wait 0.5\r\n"
                                                      "  wait 3 frames\n"
                                                      "tap \"UI Root/Shop\"\n"
                                                      "tap 540 960\n"
                                                      "drag List 0 -300\n"
                                                      "drag 10 20 30 40 1.5\n"
                                                      "expect Title Coins: 1,200  \n"
                                                      "expect Title \"say \\\"hi\\\"\"\n"
                                                      "screenshot out.png\n");
    ASSERT_TRUE(parse) << parse.error();
    const auto& c = parse.value().commands;
    // Fatal on a mismatch, because the checks below index the list directly.
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::WaitSeconds);
    EXPECT_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[1].frames, 3);
    EXPECT_EQ(c[2].path, "UI Root/Shop");
    // Two numbers make a point where a path would otherwise stand.
    EXPECT_EQ(c[3].point, (Vector2{540, 960}));
    EXPECT_EQ(c[4].delta, (Vector2{0, -300}));
    // A drag without a time takes 0.3 seconds; the next one gives its own as a fifth number.
    EXPECT_EQ(c[4].seconds, 0.3);
    EXPECT_EQ(c[5].point, (Vector2{10, 20}));
    EXPECT_EQ(c[5].seconds, 1.5);
    // Unquoted text runs to the end of the line, keeping inner spaces and punctuation but dropping
    // the trailing blanks.
    EXPECT_EQ(c[6].text, "Coins: 1,200");
    EXPECT_EQ(c[7].text, "say \"hi\"");
    EXPECT_EQ(c[8].file, "out.png");
    // Commands remember their line, counted from one, so that a failure during the run can name
    // it.
    EXPECT_EQ(c[8].line, 9);
}

// A counter window: a button that counts taps into a label, and a scroll list.
class ScriptRunTest : public UiFixture {
protected:
    // With a step of 1/45 second, the default limit of 400 frames in Run comes to almost nine
    // seconds of script time.
    ScriptRunTest() : m_Time(FrameTime::Mode::Fixed, 1.0f / 45.0f) {}

    void SetUp() override {
        GameObject& canvas = MakeCanvas("UIRoot");
        GameObject& window = MakeRect(canvas, "Counter", {0, 0}, {1, 1}, {}, {});
        GameObject& button = MakeBox(window, "Add", {0, 300}, {300, 120});
        button.AddComponent<Image>();
        Text& label = MakeBox(window, "Count", {0, 500}, {600, 100}).AddComponent<Text>();
        label.SetText("0");
        // The handler holds the label by reference and counts in the fixture, so the label's
        // component has to stay alive as long as the button can be tapped.
        button.AddComponent<Button>().OnClick().Add(
            [&label, this] { label.SetText(std::to_string(++m_Count)); });
        GameObject& view = MakeBox(window, "List", {0, -300}, {600, 400});
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        m_Scroll = &view.AddComponent<ScrollRect>();
        // The content is 2000 units tall in a view of 400, which leaves plenty to scroll.
        GameObject& content = MakeRect(view, "Content", {0, 1}, {1, 1}, {}, {0, 2000}, {0.5f, 1});
        m_Scroll->SetContent(&content);
        // This object has a text but is inactive, so a check on it must fail for being inactive
        // and not for a missing object or text.
        GameObject& hidden = MakeBox(window, "Hidden", {}, {10, 10});
        hidden.AddComponent<Text>();
        hidden.SetActive(false);
        // One frame passes before any script starts, so the first command meets a window that has
        // already been through an update.
        Frame();
    }

    // Runs the script a frame at a time until it ends (at most `frames`).
    ScriptRunner Run(const std::string& text, int frames = 400) {
        ScriptParse parse = ParseScript("play.txt", text);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(parse) << parse.error();
        // A refused script is replaced by an empty one; taking the value of a failed parse would
        // be an error of its own.
        ScriptRunner runner(parse ? std::move(parse).value() : Script{}, m_World, m_Ui, m_Time);
        for (int i = 0; i < frames && !runner.Finished(); ++i) {
            // The order matters: the clock moves on first, the runner then acts for this frame,
            // and the UI update follows with the same time step.
            m_Time.BeginFrame();
            runner.Step();
            Frame(m_Time.UnscaledDeltaTime());
        }
        return runner;
    }

    FrameTime m_Time;
    ScrollRect* m_Scroll = nullptr;
    int m_Count = 0;
};

TEST_F(ScriptRunTest, TapsReachTheButtonsAndChecksReadTheTexts) {
    // A path may start at the canvas or further down, and both forms reach the same button. The
    // last tap gives a point instead: the button sits 300 above the canvas centre at y 960, so its
    // centre is at 660. Three taps give a count of 3.
    const ScriptRunner runner = Run("expect UIRoot/Counter/Count 0\n"
                                    "tap UIRoot/Counter/Add\n"
                                    "tap Counter/Add\n"
                                    "wait 2 frames\n"
                                    "expect Counter/Count \"2\"\n"
                                    "tap 540 660\n" // the button's centre, in canvas units from the top-left
                                    "expect Counter/Count 3\n"
                                    "expect-shown Counter/List\n");
    EXPECT_TRUE(runner.Finished());
    EXPECT_FALSE(runner.Failed()) << runner.Failure();
    EXPECT_EQ(m_Count, 3);
}

TEST_F(ScriptRunTest, ADragScrollsTheList) {
    // Script points count downwards from the top, so a negative DY drags upwards and the content's
    // anchored y grows.
    const ScriptRunner runner = Run("drag Counter/List 0 -300 0.5\nwait 0.5\n");
    EXPECT_FALSE(runner.Failed()) << runner.Failure();
    // Dragged up by 300 less the threshold (10 pixels, 20 units); it glides on a little after.
    EXPECT_GT(m_Scroll->Content()->AnchoredPosition().y, 250.0f);
}

TEST_F(ScriptRunTest, AFailedCheckOrAMissingObjectStopsAtItsLine) {
    struct FailCase {
        const char* script;
        const char* failure;
    };
    // The type is spelled out in each entry because the loop deduces its list from them, which
    // bare braces would not allow.
    for (const FailCase& c :
         {FailCase{"tap Counter/Add\nexpect Counter/Count 5\ntap Counter/Add\n",
                   "play.txt:2: \"Counter/Count\" shows \"1\", not \"5\""},
          FailCase{"wait 1 frames\ntap Counter/Nothing\n", "play.txt:2: no object \"Counter/Nothing\""},
          FailCase{"expect Counter/Hidden x\n", "play.txt:1: the text \"Counter/Hidden\" is not active"},
          FailCase{"tap Counter/Hidden\n", "play.txt:1: the object \"Counter/Hidden\" is not active"},
          FailCase{"expect Counter/Add x\n", "play.txt:1: the object \"Counter/Add\" has no text"},
          FailCase{"expect-shown Counter/Hidden\n", "play.txt:1: the object \"Counter/Hidden\" is not shown"},
          FailCase{"expect-shown Counter/Gone\n", "play.txt:1: no object \"Counter/Gone\""}}) {
        // The cases share one window and its counter, so the count is taken afresh for each. Only
        // the first case taps the button.
        const int before = m_Count;
        const ScriptRunner runner = Run(c.script);
        EXPECT_TRUE(runner.Failed()) << c.script;
        EXPECT_TRUE(runner.Finished());
        EXPECT_EQ(runner.Failure(), c.failure);
        // Nothing after the failing line runs.
        EXPECT_LE(m_Count - before, 1) << c.script;
    }
}

TEST_F(ScriptRunTest, ScreenshotsAreWrittenWhereTheScriptSays) {
    brumbix::test::TempFolder folder;
    const auto file = folder.Path() / "counter.png";
    const ScriptRunner runner = Run("screenshot " + file.string() + "\nscreenshot " +
                                    (folder.Path() / "no" / "such" / "x.png").string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(runner.Failed());
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the rest open.
    EXPECT_EQ(runner.Failure().rfind("play.txt:2: screenshot: cannot write", 0), 0u) << runner.Failure();
}

} // namespace
} // namespace brumbix::host::test
