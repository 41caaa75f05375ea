/*
 * Tests a tree of debug windows that is addressed by paths with slashes. Recorder leaves write
 * each call into one shared log, so the tests can check which windows were reached and also in
 * what order. The first test covers registering and looking up paths, the second the selected path
 * and the shutdown.
 */
#include "debug/DebuggerWindowGroup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// A leaf window that writes down what was asked of it.
class Recorder final : public IDebuggerWindow {
public:
    // The log is held by reference, so it must be declared before the recorders and outlive them.
    Recorder(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}
    DebuggerManager* Manager() const override { return nullptr; }
    void SetManager(DebuggerManager*) override {}
    void Initialize(const std::vector<std::any>&) override {}
    void Shutdown() override { m_Log.push_back(m_Name + " shutdown"); }
    void OnEnter() override { m_Log.push_back(m_Name + " enter"); }
    void OnLeave() override { m_Log.push_back(m_Name + " leave"); }
    void OnUpdate(float, float) override { m_Log.push_back(m_Name + " update"); }
    void OnDraw() override {}

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
};

TEST(DebuggerWindowGroupTest, PathsMakeGroupsOnTheWayAndRefuseWhatCollides) {
    std::vector<std::string> log;
    Recorder console("console", log), system("system", log), summary("summary", log), other("other", log);
    DebuggerWindowGroup root;
    ASSERT_TRUE(root.RegisterDebuggerWindow("Console", &console));
    // Neither Information nor Input exists yet; both groups are made on the way to the leaf.
    ASSERT_TRUE(root.RegisterDebuggerWindow("Information/Input/Summary", &summary));
    ASSERT_TRUE(root.RegisterDebuggerWindow("Information/System", &system));
    EXPECT_EQ(root.GetDebuggerWindowNames(), (std::vector<std::string>{"Console", "Information"}));

    struct Case {
        const char* path;
        const char* error;
    };
    // A refusal has one of three causes: an empty path, a name already taken in its group, or a
    // path that tries to pass through a leaf as if it were a group.
    const Case refused[] = {
        {"", "Path is invalid."},
        {"Information/System", "Debugger window 'System' has been registered."},
        {"Console/Extra", "Debugger window has been registered, can not create debugger window group."},
        {"Console", "Debugger window 'Console' has been registered."},
    };
    for (const Case& c : refused) {
        const host::Result<void> registered = root.RegisterDebuggerWindow(c.path, &other);
        ASSERT_FALSE(registered) << c.path;
        EXPECT_EQ(registered.error(), c.error) << c.path;
    }
    // A trailing slash is part of the name.
    EXPECT_TRUE(root.RegisterDebuggerWindow("A/", &other));
    // The name joins the root as it stands, and no group called A is made.
    EXPECT_EQ(root.GetDebuggerWindowNames().back(), "A/");

    EXPECT_EQ(root.GetDebuggerWindow("Information/Input/Summary").value(), &summary);
    // A name that is not found is a success holding null, while a path through a leaf is an error.
    // Callers have to check both.
    EXPECT_EQ(root.GetDebuggerWindow("Information/Nothing").value(), nullptr);
    EXPECT_EQ(root.GetDebuggerWindow("").value(), nullptr);
    EXPECT_FALSE(root.GetDebuggerWindow("Console/Extra"));
    // The path of a group gives the group itself, and the cast yields null if it were a plain
    // window.
    auto* information = dynamic_cast<IDebuggerWindowGroup*>(root.GetDebuggerWindow("Information").value());
    ASSERT_NE(information, nullptr);
    EXPECT_EQ(information->GetDebuggerWindowNames(), (std::vector<std::string>{"Input", "System"}));
}

// Only the windows on the selected path of tabs hear updates; a change of tab leaves and enters, and
// the first window selected from the start is never entered.
TEST(DebuggerWindowGroupTest, OnlyTheSelectedPathIsUpdatedAndShutdownReachesEveryWindow) {
    std::vector<std::string> log;
    Recorder console("console", log), system("system", log), summary("summary", log);
    DebuggerWindowGroup root;
    ASSERT_TRUE(root.RegisterDebuggerWindow("Console", &console));
    ASSERT_TRUE(root.RegisterDebuggerWindow("Information/Input/Summary", &summary));
    ASSERT_TRUE(root.RegisterDebuggerWindow("Information/System", &system));
    // Nothing has been selected yet, so the update goes to the first registered window.
    root.OnUpdate(0.1f, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"console update"}));
    log.clear();

    // The selection changes between the leave and the enter, so each call reaches the right
    // window. The log shows that SetSelectedIndex itself notifies no window. Index 1 is
    // Information, whose first entry is Input, whose first entry is Summary.
    root.OnLeave();
    root.SetSelectedIndex(1);
    root.OnEnter();
    root.OnUpdate(0.1f, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"console leave", "summary enter", "summary update"}));
    EXPECT_EQ(root.SelectedWindow(), root.GetDebuggerWindow("Information").value());
    // The root holds two windows, so index 5 selects nothing and is not pulled back into range.
    root.SetSelectedIndex(5);
    EXPECT_EQ(root.SelectedWindow(), nullptr);
    log.clear();

    // Shutdown does not depend on the selection, which is out of range here. It goes depth first
    // in order of registration, so Summary under Input comes before System, and the root is empty
    // afterwards.
    root.Shutdown();
    EXPECT_EQ(log, (std::vector<std::string>{"console shutdown", "summary shutdown", "system shutdown"}));
    EXPECT_EQ(root.DebuggerWindowCount(), 0);
}

} // namespace
} // namespace brumbix::test
