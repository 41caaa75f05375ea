/*
 * Builds small object trees whose probes write lifecycle hooks into a trace, drives them through a
 * World and compares the trace with the expected order. Templates are assembled outside the world
 * and stay silent; hooks appear once a copy sits under an active parent or a live object gains a
 * component. A frame is Update followed by EndOfFrame, and a deferred Destroy is carried out in
 * the second half. Later tests change the tree from inside hooks, let hooks throw, and listen for
 * destructions. Take() empties the trace, so each comparison covers just what happened since the
 * previous one.
 */
#include "host/scene/SceneProbe.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace brumbix::host {
namespace {

using test::Probe;
using Trace = std::vector<std::string>;

// Window (A) with an active panel (B) and a hidden one (C); each carries a probe.
Template MakeWindowTemplate(Trace& trace) {
    // The tree is built outside a World, so adding probes and hiding C trace nothing. Copies of
    // the probes keep writing to the same trace, which therefore has to outlive them.
    auto root = std::make_unique<GameObject>("A");
    root->AddComponent<Probe>(&trace);
    root->CreateChild("B").AddComponent<Probe>(&trace);
    GameObject& hidden = root->CreateChild("C");
    hidden.AddComponent<Probe>(&trace);
    hidden.SetActive(false);
    return Template("Window", std::move(root));
}

// m_Trace is declared before m_World and so is destroyed after it: a hook that runs while the
// world is torn down still has a trace to write to.
class LifecycleTest : public ::testing::Test {
protected:
    // One whole frame. Tests that need to act between the two halves call them separately instead.
    void Frame() {
        m_World.Update(0.02f, 0.02f);
        m_World.EndOfFrame();
    }
    // Returns and forgets what was traced so far.
    Trace Take() { return std::exchange(m_Trace, {}); }

    Trace m_Trace;
    World m_World;
};

TEST_F(LifecycleTest, CopyUnderAnActiveParentIsCreatedAndEnabledBeforeItReturns) {
    const Template window = MakeWindowTemplate(m_Trace);
    // The persistent root is active, so the hooks run inside Instantiate. Each object is created
    // and enabled before the walk goes on to its child, hence A:enable comes before B:create.
    GameObject* copy = m_World.Instantiate(window, &m_World.PersistentRoot());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Take(), (Trace{"A:create", "A:enable", "B:create", "B:enable"}));
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_FALSE(copy->Find("C")->ActiveInHierarchy());

    // Start is held back until the first frame and runs for both objects before either updates.
    // The second frame below shows that it does not come again.
    Frame();
    EXPECT_EQ(Take(), (Trace{"A:start", "B:start", "A:update", "B:update", "A:end", "B:end"}));
    Frame();
    EXPECT_EQ(Take(), (Trace{"A:update", "B:update", "A:end", "B:end"}));
}

TEST_F(LifecycleTest, CopyUnderAnInactiveParentWaitsForItsActivation) {
    const Template window = MakeWindowTemplate(m_Trace);
    GameObject& parked = m_World.CreateObject("Parked");
    // Parking the copy under an inactive object keeps even its create hook from running, and the
    // frame below does not start it either.
    parked.SetActive(false);
    GameObject* copy = m_World.Instantiate(window, &parked);
    Frame();
    EXPECT_EQ(Take(), Trace{});
    // The copy's own flag is still set; only the inactive parent keeps it from being active in the
    // hierarchy. That is why activating the parent is enough to run its hooks.
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_FALSE(copy->ActiveInHierarchy());

    parked.SetActive(true);
    EXPECT_EQ(Take(), (Trace{"A:create", "A:enable", "B:create", "B:enable"}));
}

TEST_F(LifecycleTest, SetActiveOnASubtreeRunsItsHooksInsideTheCall) {
    const Template window = MakeWindowTemplate(m_Trace);
    GameObject* a = m_World.Instantiate(window, nullptr);
    Frame();
    Take();

    a->SetActive(false);
    EXPECT_EQ(Take(), (Trace{"A:disable", "B:disable"}));
    // Setting the state it already has is no change, so no second disable is traced.
    a->SetActive(false);
    EXPECT_EQ(Take(), Trace{});
    Frame();
    EXPECT_EQ(Take(), Trace{});

    a->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"A:enable", "B:enable"}));
    // C was hidden in the template and so was not created with the others. Its first activation
    // brings create as well as enable, while A and B above got only enable.
    a->Find("C")->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"C:create", "C:enable"}));
    Frame();
    // Only the newcomer starts; the others started in the first frame.
    EXPECT_EQ(Take(), (Trace{"C:start", "A:update", "B:update", "C:update", "A:end", "B:end", "C:end"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndGoesChildrenFirst) {
    const Template window = MakeWindowTemplate(m_Trace);
    GameObject* a = m_World.Instantiate(window, nullptr);
    Handle<GameObject> handle = a->GetHandle();
    Frame();
    Take();

    // The frame is split by hand so that Destroy falls between Update and EndOfFrame. The handle
    // stays valid in between, and A and B still get their end hooks before they are taken down.
    m_World.Update(0.02f, 0.02f);
    a->Destroy();
    EXPECT_TRUE(handle);
    m_World.EndOfFrame();
    // C was never active: no hooks, and none of its own destruction.
    EXPECT_EQ(Take(), (Trace{"A:update", "B:update", "A:end", "B:end", "B:disable", "B:destroy", "A:disable",
                             "A:destroy"}));
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyImmediateRunsTheSameHooksAtOnce) {
    const Template window = MakeWindowTemplate(m_Trace);
    GameObject* a = m_World.Instantiate(window, nullptr);
    Handle<GameObject> handle = a->GetHandle();
    // Taken from a component of the child, to show that destroying the parent also expires handles
    // to what lies below it.
    Handle<Probe> child = a->Find("B")->GetComponent<Probe>();
    Take();

    // No frame has run yet, so start is still outstanding. Disable and destroy run all the same,
    // and the frame below shows that the outstanding start is dropped.
    a->DestroyImmediate();
    EXPECT_EQ(Take(), (Trace{"B:disable", "B:destroy", "A:disable", "A:destroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
    Frame();
    EXPECT_EQ(Take(), Trace{});
}

// A widget whose logic is made on first access; the parent window reaches it during its own creation.
class LazyWidget : public CopyableComponent<LazyWidget> {
public:
    explicit LazyWidget(Trace* trace = nullptr) : m_Trace(trace) {}
    // Can be called before or after OnCreate, by the widget or by others. The flag is set first,
    // so later calls do nothing and "made" is traced once.
    void Ensure() {
        if (!m_Made) {
            m_Made = true;
            m_Trace->push_back(GetGameObject().Name() + ":made");
        }
    }

protected:
    void OnCreate() override {
        m_Trace->push_back(GetGameObject().Name() + ":create");
        Ensure();
    }
    void OnEnable() override { m_Trace->push_back(GetGameObject().Name() + ":enable"); }

private:
    Trace* m_Trace;
    bool m_Made = false;
};

TEST_F(LifecycleTest, AChildReachedBeforeItsOwnCreationIsMadeOnceAndStillCreated) {
    auto root = std::make_unique<GameObject>("Window");
    Probe& window = root->AddComponent<Probe>(&m_Trace);
    // The action is copied along with the probe and runs on the copy. It captures nothing and
    // finds Row through self, so it reaches the copy's widget and not the one in the template.
    window.onCreate = [](Probe& self) {
        self.GetGameObject().Find("Row")->GetComponent<LazyWidget>()->Ensure();
    };
    root->CreateChild("Row").AddComponent<LazyWidget>(&m_Trace);
    const Template tmpl("Window", std::move(root));

    m_World.Instantiate(tmpl, nullptr);
    // Row is made during Window's creation, before its own. Its create hook still runs in its
    // turn, and the Ensure() in there finds the work done.
    EXPECT_EQ(Take(), (Trace{"Window:create", "Row:made", "Window:enable", "Row:create", "Row:enable"}));
}

TEST_F(LifecycleTest, ComponentsAddedToALiveObjectStartAtOnceAndDisabledOnesSkipTheFrame) {
    GameObject& object = m_World.CreateObject("X");
    Probe& probe = object.AddComponent<Probe>(&m_Trace);
    EXPECT_EQ(Take(), (Trace{"X:create", "X:enable"}));
    // Disabled before its first frame, the probe gets neither start, update nor end. Start is only
    // postponed: it comes in the first frame after it is enabled again.
    probe.SetEnabled(false);
    EXPECT_EQ(Take(), Trace{"X:disable"});
    Frame();
    EXPECT_EQ(Take(), Trace{});
    probe.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Trace{"X:enable", "X:start", "X:update", "X:end"}));
    EXPECT_EQ(m_World.LiveComponentCount(), 1u);
}

// Hooks that change the tree under the walk that called them; nothing may be missed, repeated or freed
// too early (run under AddressSanitizer).
TEST_F(LifecycleTest, HooksMayDestroyOrDeactivateWhatIsBeingWalked) {
    // The arrange step receives the finished but still inactive tree and plants an action in a
    // probe. The expected trace covers only the activation that follows.
    struct Case {
        const char* name;
        std::function<void(World&, GameObject& parent, Probe& first, Probe& second)> arrange;
        Trace expected;
    };
    const std::vector<Case> cases = {
        {"a child destroys its parent at once while being enabled",
         [](World&, GameObject& parent, Probe& first, Probe&) {
             // Teardown goes children first, so First is disabled and destroyed before P. Second
             // had not been created yet and leaves no trace.
             first.onEnable = [&parent](Probe&) { parent.DestroyImmediate(); };
         },
         {"P:create", "P:enable", "First:create", "First:enable", "First:disable", "First:destroy",
          "P:disable", "P:destroy"}},
        {"a child deactivates its parent while being created",
         [](World&, GameObject& parent, Probe& first, Probe&) {
             // First is never enabled, because its parent is inactive again by the time its create
             // hook returns. For the same reason it gets no disable, and Second is not created.
             first.onCreate = [&parent](Probe&) { parent.SetActive(false); };
         },
         {"P:create", "P:enable", "First:create", "P:disable"}},
        {"a child adds a sibling while being enabled",
         [](World& world, GameObject& parent, Probe& first, Probe&) {
             // Late has a probe without a trace. The case is about the child list growing during
             // the walk: Second must still be visited exactly once.
             first.onEnable = [&world, &parent](Probe&) {
                 world.CreateObject("Late", &parent).AddComponent<Probe>(nullptr);
             };
         },
         {"P:create", "P:enable", "First:create", "First:enable", "Second:create", "Second:enable"}},
        {"a child destroys the next sibling at once while being enabled",
         [](World&, GameObject&, Probe& first, Probe& second) {
             // Second is gone before the walk reaches it, so it has no hooks at all.
             first.onEnable = [&second](Probe&) { second.GetGameObject().DestroyImmediate(); };
         },
         {"P:create", "P:enable", "First:create", "First:enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace trace;
        GameObject& parent = m_World.CreateObject("P");
        // Inactive while it is being built, so that adding the probes runs no hooks and
        // SetActive(true) below starts the whole walk at once.
        parent.SetActive(false);
        parent.AddComponent<Probe>(&trace);
        Probe& first = parent.CreateChild("First").AddComponent<Probe>(&trace);
        Probe& second = parent.CreateChild("Second").AddComponent<Probe>(&trace);
        c.arrange(m_World, parent, first, second);
        // The first case destroys P during the walk, which leaves the reference dangling. After
        // the activation the object is reached through this handle only.
        Handle<GameObject> handle = parent.GetHandle();
        parent.SetActive(true);
        EXPECT_EQ(trace, c.expected);
        Frame();
        // Removes P before the local trace goes out of scope, since its probes point to that
        // trace.
        m_World.DestroyImmediate(handle.Get());
    }
}

TEST_F(LifecycleTest, AnObjectDestroyedDuringTheUpdatePassIsNotUpdatedAfterwards) {
    GameObject& first = m_World.CreateObject("First");
    GameObject& second = m_World.CreateObject("Second");
    // The action uses the reference to Second without a check, so it is good for one frame only.
    // Second has started by then but gets neither update nor end.
    first.AddComponent<Probe>(&m_Trace).onUpdate = [&second](Probe&) { second.DestroyImmediate(); };
    second.AddComponent<Probe>(&m_Trace);
    Frame();
    EXPECT_EQ(Take(),
              (Trace{"First:create", "First:enable", "Second:create", "Second:enable", "First:start",
                     "Second:start", "First:update", "Second:disable", "Second:destroy", "First:end"}));
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndEverythingElseGoesOn) {
    test::LogCapture console;
    GameObject& first = m_World.CreateObject("First");
    first.SetActive(false);
    Probe& failing = first.AddComponent<Probe>(&m_Trace);
    // The probe writes its trace entry before it runs the action, so "First:create" appears
    // although the hook throws. Enable, start and update still follow for the same component.
    failing.onCreate = [](Probe&) { throw std::runtime_error("no texture"); };
    // Not derived from std::exception, so there is no message to quote and the log line ends after
    // "failed".
    failing.onUpdate = [](Probe&) { throw 7; };
    first.AddComponent<Probe>(&m_Trace);
    m_World.CreateObject("Second").AddComponent<Probe>(&m_Trace);
    first.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Trace{"Second:create", "Second:enable", "First:create", "First:enable", "First:create",
                             "First:enable", "Second:start", "First:start", "First:start", "Second:update",
                             "First:update", "First:update", "Second:end", "First:end", "First:end"}));
    EXPECT_EQ(console.Marked(), (Trace{"E OnCreate of a component of \"First\" failed: no texture",
                                       "E OnUpdate of a component of \"First\" failed."}));
}

TEST_F(LifecycleTest, DestroyListenersHearComponentsThenObjectsChildrenFirst) {
    GameObject& parent = m_World.CreateObject("P");
    Component& parentProbe = parent.AddComponent<Probe>(nullptr);
    GameObject& child = parent.CreateChild("C");
    Component& childProbe = child.AddComponent<Probe>(nullptr);
    // Ids are collected beforehand, because the references are dangling once the parent is
    // destroyed.
    const std::vector<OwnerId> expected = {childProbe.Id(), child.Id(), parentProbe.Id(), parent.Id()};

    std::vector<OwnerId> heard;
    Trace objects;
    int token = 0;
    // The listener captures token by reference and reads it only during a later destruction, when
    // the assignment has long been made.
    token = m_World.AddDestroyListener([&](const HandleTarget& destroyed) {
        heard.push_back(destroyed.Id());
        // Still whole: reachable as what it is.
        if (const auto* object = dynamic_cast<const GameObject*>(&destroyed)) {
            objects.push_back(object->Name());
        }
        // Removing itself mid-notification takes effect afterwards.
        if (heard.size() == expected.size()) {
            m_World.RemoveDestroyListener(token);
        }
    });
    parent.DestroyImmediate();
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(objects, (Trace{"C", "P"}));
    // One more destruction after the removal; an unchanged count shows that the listener no longer
    // hears it.
    m_World.CreateObject("Other").DestroyImmediate();
    EXPECT_EQ(heard.size(), expected.size());
}

} // namespace
} // namespace brumbix::host
