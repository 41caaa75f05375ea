/*
 * Runs Application with fixed frame steps and checks, by traces, frame counts and saved
 * preferences, how a run starts, steps and ends. The fixture opens HostServices on a temporary
 * folder and supplies callbacks that write their names to one shared trace; a test replaces those
 * it needs, calls Init and then Run. Headless tests cover frame order, limits, stop requests and
 * exceptions. Windowed tests push SDL events at the application's own window from inside a
 * callback and look at the pause, focus and quit calls that follow.
 */
#include "host/Application.h"

#include "host/HostServices.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace brumbix::host {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    // The fixture owns the host and the caller gets a reference, so a second call in the same test
    // would leave the first reference dangling. The step is fixed, which makes frame counts and
    // times independent of how fast the test runs.
    HostServices& Host(float dt = 1.0f / 45.0f) {
        m_Host = HostServices::Open(Folders::Make(m_Folder.Path(), {}), 0.0, FrameTime::Mode::Fixed, dt);
        return *m_Host;
    }

    // Callbacks that note each call in the trace.
    AppCallbacks Tracing() {
        // The lambdas hold the fixture's this pointer. The render callback is left unset.
        AppCallbacks c;
        c.awake = [this] { m_Trace.push_back("awake"); };
        c.start = [this] { m_Trace.push_back("start"); };
        c.update = [this] { m_Trace.push_back("update"); };
        c.componentUpdate = [this] { m_Trace.push_back("components"); };
        c.endOfFrame = [this] { m_Trace.push_back("end"); };
        // The bool becomes one of two words, so a trace shows the direction of the change as well
        // as the call.
        c.pause = [this](bool paused) { m_Trace.push_back(paused ? "pause" : "resume"); };
        c.focus = [this](bool focused) { m_Trace.push_back(focused ? "focus" : "blur"); };
        c.quit = [this] { m_Trace.push_back("quit"); };
        c.disable = [this] { m_Trace.push_back("disable"); };
        return c;
    }

    // Members are destroyed from last to first: the host closes its store while the folder still
    // exists and the log is still captured.
    test::LogCapture m_Log;
    test::TempFolder m_Folder;
    std::unique_ptr<HostServices> m_Host;
    std::vector<std::string> m_Trace;
};

TEST_F(ApplicationTest, RunsEachFrameInOrderAndCommitsTheStoreAfterIt) {
    HostServices& host = Host();
    Application app(host, {.headless = true, .frames = 2});
    ASSERT_TRUE(app.Init());
    AppCallbacks c = Tracing();
    std::vector<int> seenOnDisk;
    // Captures locals by reference, which holds because Run returns before they go out of scope.
    c.update = [&] {
        m_Trace.push_back("update");
        // A second store reads only what has been committed.
        seenOnDisk.push_back(
            PreferencesStore::Open(m_Folder.Path() / "Preferences.sqlite")->GetInt("frame", -1));
    };
    // Written in the last callback of the frame, so the value can reach the disk only through a
    // commit made after it.
    c.endOfFrame = [&] {
        m_Trace.push_back("end");
        host.Preferences().SetInt("frame", static_cast<int>(host.Time().FrameCount()));
    };

    EXPECT_EQ(app.Run(c), 0);

    // Awake and start come once, before the first update; quit and disable come once, after the
    // last frame.
    const std::vector<std::string> expected{"awake",  "start",      "update", "components", "end",
                                            "update", "components", "end",    "quit",       "disable"};
    EXPECT_EQ(m_Trace, expected);
    // Frame 1 finds nothing committed and reads the default -1. Its end writes 1, which frame 2
    // reads; the 2 written at the end of frame 2 is found after the run.
    EXPECT_EQ(seenOnDisk, (std::vector<int>{-1, 1}));
    EXPECT_EQ(PreferencesStore::Open(m_Folder.Path() / "Preferences.sqlite")->GetInt("frame"), 2);
}

// A limit of 0, in frames or in seconds, means that this limit does not apply.
struct LimitCase {
    std::int64_t frames;
    double seconds;
    float dt;
    std::int64_t expectedFrames;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << "frames " << c.frames << ", seconds " << c.seconds << ", dt " << c.dt;
}

class ApplicationLimitTest : public ApplicationTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ApplicationLimitTest, StopsAfterTheFramesOrSecondsAsked) {
    const LimitCase& p = GetParam();
    HostServices& host = Host(p.dt);
    Application app(host, {.headless = true, .frames = p.frames, .seconds = p.seconds});
    ASSERT_TRUE(app.Init());
    // Run must accept a set of callbacks in which none is set.
    EXPECT_EQ(app.Run({}), 0);
    EXPECT_EQ(app.FramesRun(), p.expectedFrames);
    EXPECT_EQ(host.Time().FrameCount(), p.expectedFrames);
    // The step is a float and its multiples are rounded, hence the tolerance.
    EXPECT_NEAR(host.Time().UnscaledTime(), static_cast<double>(p.expectedFrames) * p.dt, 1e-4);
}

// 2 seconds in steps of 1/45 make 90 frames, and 1 second in steps of 0.1 makes 10. A limit of
// 0.05 seconds is shorter than one step of 0.5, yet one whole frame runs: the limit ends the run
// after a frame and does not cut it short.
INSTANTIATE_TEST_SUITE_P(Limits, ApplicationLimitTest,
                         ::testing::Values(LimitCase{90, 0.0, 1.0f / 45.0f, 90},
                                           LimitCase{0, 2.0, 1.0f / 45.0f, 90}, LimitCase{0, 1.0, 0.1f, 10},
                                           LimitCase{0, 0.05, 0.5f, 1}, LimitCase{3, 0.0, 0.5f, 3}));

struct StopCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // A plain function pointer: the lambdas given for it cannot capture, so the application and
    // host come in as arguments.
    void (*stop)(Application& app, HostServices& host);
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class ApplicationStopTest : public ApplicationTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ApplicationStopTest, EndsAfterTheFrameWithQuitDisableAndACommit) {
    HostServices& host = Host();
    // Far above the three frames expected, so a count of 3 can only come from the stop. It also
    // ends the run if the stop has no effect.
    Application app(host, {.headless = true, .frames = 100});
    ASSERT_TRUE(app.Init());
    AppCallbacks c = Tracing();
    // The stop is asked for in the update of frame 3. That frame still reaches its end, which is
    // why the trace has three "end" entries. This update leaves no entry of its own.
    c.update = [&] {
        if (host.Time().FrameCount() == 3) {
            GetParam().stop(app, host);
        }
    };
    // An unset callback is skipped; leaving this one out keeps the trace short.
    c.componentUpdate = nullptr;
    c.disable = [&] {
        m_Trace.push_back("disable");
        // Disable is the last callback, so this value is found on disk only if the store is saved
        // after it.
        host.Preferences().SetInt("written on disable", 1);
    };

    EXPECT_EQ(app.Run(c), 0);

    EXPECT_EQ(app.FramesRun(), 3);
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"awake", "start", "end", "end", "end", "quit", "disable"}));
    EXPECT_EQ(PreferencesStore::Open(m_Folder.Path() / "Preferences.sqlite")->GetInt("written on disable"),
              1);
    // The signal handlers of the run are gone with it.
    struct sigaction current {};
    // With a null new action, sigaction changes nothing and just reports the current handler.
    sigaction(SIGINT, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

// std::raise does not return until the handler has run, so the signal cases depend on Run having
// its handlers in place by then. With the default action the signal would end the whole test
// process.
INSTANTIATE_TEST_SUITE_P(
    Stops, ApplicationStopTest,
    ::testing::Values(StopCase{"QuitRequested",
                               [](Application&, HostServices& h) { h.Settings().quitRequested = true; }},
                      StopCase{"RequestQuit", [](Application& a, HostServices&) { a.RequestQuit(); }},
                      StopCase{"Sigint", [](Application&, HostServices&) { std::raise(SIGINT); }},
                      StopCase{"Sigterm", [](Application&, HostServices&) { std::raise(SIGTERM); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, AThrowInGameCodeIsReportedAndTheRunGoesOn) {
    HostServices& host = Host();
    Application app(host, {.headless = true, .frames = 4});
    ASSERT_TRUE(app.Init());
    AppCallbacks c = Tracing();
    // Only the update of frame 2 throws; the run must carry on within that same frame.
    c.update = [&] {
        if (host.Time().FrameCount() == 2) {
            throw std::runtime_error("boom");
        }
    };
    EXPECT_EQ(app.Run(c), 0);
    EXPECT_EQ(app.FramesRun(), 4);
    // Four, not three: the component update of frame 2 still comes after the failed update.
    EXPECT_EQ(std::count(m_Trace.begin(), m_Trace.end(), "components"), 4);
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_NE(m_Log.Errors()[0].find("boom"), std::string::npos);
}

TEST_F(ApplicationTest, HeadlessScreenIsThePortraitCanvas) {
    HostServices& host = Host();
    // No frame limit is needed, as the test stops at Init and does not call Run.
    Application app(host, {.headless = true});
    ASSERT_TRUE(app.Init());
    EXPECT_EQ(app.Window(), nullptr);
    EXPECT_EQ(host.System().ScreenWidth(), 540);
    EXPECT_EQ(host.System().ScreenHeight(), 960);
    EXPECT_EQ(host.System().ScreenDpi(), SystemInfo::kDefaultDpi);
}

// With SDL's dummy video driver (set for every test) a real window and renderer exist without a display.
class WindowedApplicationTest : public ApplicationTest {
protected:
    // Needs a successful Init, since the event carries the id of the application's window. SDL
    // copies the event into its queue, so the local may go at once, and pushing from another
    // thread is allowed.
    void Push(Application& app, std::uint8_t windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(app.Window());
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
    // Only the window callbacks.
    std::vector<std::string> WindowTrace() const {
        // Drops the per-frame entries, so expected lists do not depend on how many frames pass
        // between two events. "quit" is kept as the end mark.
        std::vector<std::string> t;
        for (const std::string& s : m_Trace) {
            if (s == "pause" || s == "resume" || s == "focus" || s == "blur" || s == "quit") {
                t.push_back(s);
            }
        }
        return t;
    }
};

TEST_F(WindowedApplicationTest, OpensAResizablePortraitWindow) {
    HostServices& host = Host();
    Application app(host, {.frames = 2});
    ASSERT_TRUE(app.Init());
    ASSERT_NE(app.Window(), nullptr);
    ASSERT_NE(app.Renderer(), nullptr);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(app.Window(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_NE(SDL_GetWindowFlags(app.Window()) & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_EQ(host.System().ScreenWidth(), 540);
    EXPECT_EQ(host.System().ScreenHeight(), 960);
    int drawn = 0;
    AppCallbacks c;
    // The comparison adds 1 or 0, so the sum counts the frames drawn with the application's own
    // renderer.
    c.render = [&](SDL_Renderer& r) { drawn += &r == app.Renderer(); };
    EXPECT_EQ(app.Run(c), 0);
    EXPECT_EQ(drawn, 2);
}

struct WindowEventCase {
    const char* name;
    // Pushed in this order within a single frame.
    std::vector<std::uint8_t> events;
    std::vector<std::string> expected;
};

void PrintTo(const WindowEventCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowEventTest : public WindowedApplicationTest,
                        public ::testing::WithParamInterface<WindowEventCase> {};

TEST_P(WindowEventTest, RaisesPauseFocusAndQuit) {
    HostServices& host = Host();
    // The Minimised case has no event that brings the window back. With this off, the loop would
    // stop updating and wait, and the four frames would not be reached.
    host.Settings().runInBackground = true;
    // The events go in during frame 1, which leaves three more frames in which to handle them.
    Application app(host, {.frames = 4});
    ASSERT_TRUE(app.Init());
    AppCallbacks c = Tracing();
    c.update = [&] {
        if (host.Time().FrameCount() == 1) {
            for (std::uint8_t e : GetParam().events) {
                Push(app, e);
            }
        }
    };
    EXPECT_EQ(app.Run(c), 0);
    EXPECT_EQ(WindowTrace(), GetParam().expected);
}

// Minimised and hidden are tracked apart. In BackOnlyWhenBothUndone the first event pauses, the
// second changes nothing, the restore leaves the window still hidden, and only the show resumes.
// Repeats are dropped likewise: a second focus gain raises no call, nor does a restore of a window
// that was not minimised.
INSTANTIATE_TEST_SUITE_P(
    Events, WindowEventTest,
    ::testing::Values(WindowEventCase{"Minimised", {SDL_WINDOWEVENT_MINIMIZED}, {"pause", "quit"}},
                      WindowEventCase{"Restored",
                                      {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                      {"pause", "resume", "quit"}},
                      WindowEventCase{"HiddenAndShown",
                                      {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                                      {"pause", "resume", "quit"}},
                      WindowEventCase{"BackOnlyWhenBothUndone",
                                      {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN,
                                       SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN},
                                      {"pause", "resume", "quit"}},
                      WindowEventCase{"RestoredWhileShownIsNoChange", {SDL_WINDOWEVENT_RESTORED}, {"quit"}},
                      WindowEventCase{"FocusOnChangeOnly",
                                      {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_GAINED,
                                       SDL_WINDOWEVENT_FOCUS_LOST},
                                      {"focus", "blur", "quit"}},
                      WindowEventCase{"Closed", {SDL_WINDOWEVENT_CLOSE}, {"quit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowedApplicationTest, ClosingTheWindowEndsTheRunBeforeTheNextFrame) {
    HostServices& host = Host();
    // The limit lies far above the frame that closes the window, so it cannot be what ends the
    // run.
    Application app(host, {.frames = 50});
    ASSERT_TRUE(app.Init());
    AppCallbacks c = Tracing();
    // The close is pushed during frame 2, which is completed and counted; frame 3 does not start.
    c.update = [&] {
        if (host.Time().FrameCount() == 2) {
            Push(app, SDL_WINDOWEVENT_CLOSE);
        }
    };
    EXPECT_EQ(app.Run(c), 0);
    EXPECT_EQ(app.FramesRun(), 2);
}

TEST_F(WindowedApplicationTest, WithoutRunInBackgroundNothingUpdatesWhileMinimised) {
    HostServices& host = Host();
    host.Settings().runInBackground = false;
    Application app(host, {.frames = 4});
    ASSERT_TRUE(app.Init());
    // Declared outside the callbacks because the thread is started in one of them and joined after
    // Run.
    std::thread restorer;
    AppCallbacks c = Tracing();
    c.componentUpdate = nullptr;
    c.endOfFrame = nullptr;
    c.update = [&] {
        m_Trace.push_back("update");
        if (host.Time().FrameCount() == 2) {
            Push(app, SDL_WINDOWEVENT_MINIMIZED);
        }
    };
    // The joinable check starts one thread at most; assigning to a std::thread that is still
    // joinable would terminate the program.
    c.pause = [&](bool paused) {
        m_Trace.push_back(paused ? "pause" : "resume");
        if (paused && !restorer.joinable()) {
            // Brought back from another thread, while the loop waits for it.
            restorer = std::thread([&] { Push(app, SDL_WINDOWEVENT_RESTORED); });
        }
    };
    EXPECT_EQ(app.Run(c), 0);
    // Joined before the application it uses is destroyed, and because destroying a joinable thread
    // terminates the program. If no pause came, there is no thread to join.
    if (restorer.joinable()) {
        restorer.join();
    }
    // The pause falls between updates 2 and 3, and all four frames still run: the time spent
    // waiting uses up none of the limit.
    EXPECT_EQ(m_Trace, (std::vector<std::string>{"awake", "start", "update", "update", "pause", "resume",
                                                 "update", "update", "quit", "disable"}));
}

class ScreenSaverTest : public WindowedApplicationTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScreenSaverTest, FollowsScreenNeverSleeps) {
    HostServices& host = Host();
    // Set before Init, so the setting is in place whenever the application reads it.
    host.Settings().screenNeverSleeps = GetParam();
    Application app(host, {.frames = 1});
    ASSERT_TRUE(app.Init());
    EXPECT_EQ(app.Run({}), 0);
    // SDL keeps this state for the whole process, so it is asked directly and not through the
    // application.
    EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, !GetParam());
}

INSTANTIATE_TEST_SUITE_P(NeverSleeps, ScreenSaverTest, ::testing::Bool());

} // namespace
} // namespace brumbix::host
