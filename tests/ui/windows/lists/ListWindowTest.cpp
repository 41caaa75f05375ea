/*
 * Checks the part list and skill list windows end to end. A fixture starts a new game and feeds
 * the UI manager templates read from the content directory; the tests then open windows, fire UI
 * events and inspect rows, scroll offsets and toggles. Events sent with Fire are followed by a
 * Drain before their effect is checked, while the guide mask events go through FireNow and are
 * checked straight away. The scroll rule is tested on its own first, and the part list test relies
 * on the same 280 units a row.
 */
#include "framework/core/event/EventManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/pool/ReferencePoolInfo.h"
#include "framework/core/utility/TypeName.h"
#include "framework/services/ScriptedAssets.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/UILayer.h"
#include "framework/services/ui/UIManager.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"
#include "game/state/parts/SystemData.h"
#include "game/state/parts/SystemModel.h"
#include "game/state/role/RoleData.h"
#include "game/state/skill/SkillData.h"
#include "host/scene/GameObject.h"
#include "host/scene/TemplateLoader.h"
#include "host/ui/Button.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Toggle.h"
#include "host/ui/VerticalLayoutGroup.h"
#include "ui/TestWindowHost.h"
#include "ui/main/mainwindow/PartListParamData.h"
#include "ui/main/mainwindow/UIMainWindow.h"
#include "ui/main/panel/UIPartItemBehaviour.h"
#include "ui/main/panel/UISkillItemBehaviour.h"
#include "ui/main/panel/UISkillSystemBehaviour.h"
#include "ui/main/panel/UISystemItemBehaviour.h"
#include "ui/main/window/UIInfo.h"
#include "ui/windows/lists/ListScroll.h"
#include "ui/windows/lists/UIMainPartListWindow.h"
#include "ui/windows/lists/UIMainSkillListWindow.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <typeinfo>

namespace brumbix::test {
namespace {

// The expected offset is 280 times the index, with the index held between 0 and count - 4. Index 7
// of 12 gives 7 * 280 = 1960, while 9 and 100 of 12 both stop at 8 * 280 = 2240.
TEST(ListScrollTest, ScrollsToTheRowButNeverPastTheLastFourNorAboveTheTop) {
    struct Case {
        std::int32_t index;
        std::size_t count;
        float position;
    };
    // Lists of up to four rows stay at 0, and so does the empty one, where the count is unsigned
    // and count - 4 must not wrap round. With five rows the furthest index is 1, so asking for 4
    // gives the same 280 as asking for 1.
    const Case cases[] = {
        {0, 12, 0}, {-3, 12, 0}, {3, 12, 840}, {7, 12, 1960}, {8, 12, 2240}, {9, 12, 2240}, {100, 12, 2240},
        {1, 3, 0},  {3, 4, 0},   {1, 5, 280},  {4, 5, 280},   {5, 20, 1400}, {1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListScrollPosition(c.index, c.count), c.position) << c.index << " of " << c.count;
    }
}

// A new game on role 1 with the shipped tables, and the window manager over the shipped templates.
class ListWindowTest : public StateFixture, public TestWindowHost {
protected:
    bool UseContentTables() const override { return true; }
    // The order matters: the tables are loaded before the new game is started on them, the events
    // of the new game are drained before a window exists, and the template source is in place
    // before the UI manager is initialised.
    void SetUp() override {
        StateFixture::SetUp();
        GameEntry::Resource().SetAssetLoader(std::make_unique<ScriptedLoader>());
        LoadAll();
        NewGame(1);
        Drain();
        MakeWindowHost(Host());
        // The source answers at once, calling done inside the request, so a window's template does
        // not have to wait for a later frame. The lambda captures the fixture and uses its cache.
        GameEntry::UI().SetTemplateSource(
            [this](const std::string& path, UIManager::TemplateLoaded done) { done(Load(path)); });
        GameEntry::UI().Initialize(*this);
    }

    // Reads a template from the content directory under BRUMBIX_SOURCE_DIR, which must be set, and
    // keeps the parsed result for later requests of the same path. A missing file gives null
    // without failing the test here; a file that does not parse records a failure and also gives
    // null.
    std::shared_ptr<const host::Template> Load(const std::string& path) {
        // This reference points into the map, so assigning to it below fills the cache. After a
        // failure the slot stays null and the next request tries the file again.
        auto& cached = m_Templates[path];
        if (!cached) {
            std::ifstream file(std::filesystem::path(std::getenv("BRUMBIX_SOURCE_DIR")) / "content" / path,
                               std::ios::binary);
            if (!file) {
                return nullptr;
            }
            std::stringstream bytes;
            bytes << file.rdbuf();
            host::TemplateLoad load = host::LoadTemplate(path, bytes.str());
            EXPECT_TRUE(load) << load.error();
            if (load) {
                cached = std::move(load).value();
            }
        }
        return cached;
    }
    template <class W>
    W* Window(const UIPathData& pathData) {
        // Looks the window up by layer and name and takes the last one in the list. The result is
        // null when none is open or when the open one is not a W.
        const auto windows =
            GameEntry::UI().GetLayer(pathData.GetLayerType())->GetWindowList(pathData.Name());
        return windows.empty() ? nullptr : dynamic_cast<W*>(windows.back());
    }
    UIMainPartListWindow& OpenParts(std::int32_t systemId, std::int32_t partIndex) {
        // The parameter object is taken from its pool and handed over with the owning form of the
        // open call, so the caller must not release it. ParamsInUse is the check that it went
        // back.
        PartListParamData* param = PartListParamData::GetParam();
        param->Init(systemId, partIndex);
        GameEntry::UI().OpenWindowOwning(UIInfo::UIMainPartListWindow, param, nullptr);
        auto* window = Window<UIMainPartListWindow>(UIInfo::UIMainPartListWindow);
        EXPECT_NE(window, nullptr) << ::testing::PrintToString(m_Log.Errors());
        return *window;
    }
    UIMainSkillListWindow& OpenSkills() {
        GameEntry::UI().OpenWindow(UIInfo::UIMainSkillListWindow);
        auto* window = Window<UIMainSkillListWindow>(UIInfo::UIMainSkillListWindow);
        EXPECT_NE(window, nullptr) << ::testing::PrintToString(m_Log.Errors());
        return *window;
    }
    std::int32_t FirstSystem() { return Game().CurrentRole()->SystemList().front(); }
    // Counts the parameter objects still out of the pool by matching the full type name. It gives
    // 0 as well when no such pool has been created yet.
    static int ParamsInUse() {
        for (const ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
            if (info.TypeName == FullTypeName(typeid(PartListParamData))) {
                return info.UsingReferenceCount;
            }
        }
        return 0;
    }

    std::map<std::string, std::shared_ptr<const host::Template>> m_Templates;
};

TEST_F(ListWindowTest, ThePartListShowsTheSystemsPartsAndScrollsToTheAskedPart) {
    const std::vector<PartsData*> parts = Systems().GetParts(FirstSystem());
    // More than eight parts means the furthest index is at least 5, so index 3 below is not cut
    // short and the offset shows the asked part.
    ASSERT_GT(parts.size(), 8u);
    // The log has to exist before the window opens, or the GuideStart raised by the opening would
    // be missed.
    EventLog log({static_cast<int>(UIEvent::GuideStart)});
    UIMainPartListWindow& window = OpenParts(FirstSystem(), 3);
    Drain();
    EXPECT_EQ(ParamsInUse(), 0);
    EXPECT_EQ(window.CurrentSystemId(), FirstSystem());
    ASSERT_EQ(window.Rows().size(), UIMainPartListWindow::kRowCount);
    EXPECT_EQ(window.Content()->GetChild(0)->Name(), "RolePart_00");
    for (std::size_t i = 0; i < window.Rows().size(); ++i) {
        // The number of rows is fixed, so rows past the end of the parts must hold null and not a
        // leftover part.
        EXPECT_EQ(window.Rows()[i]->PartData(), i < parts.size() ? parts[i] : nullptr) << i;
    }
    // Part 3 sits at 3 * 280 = 840.
    EXPECT_EQ(window.Content()->GetTransform().LocalPosition().y, 840.0f);
    EXPECT_EQ(log.Count(UIEvent::GuideStart), 1);

    // The system entries: the role's systems, the shown one selected and not to be chosen again.
    const UISystemItemBehaviour* entry = window.Systems().front();
    ASSERT_NE(entry->System(), nullptr);
    EXPECT_EQ(entry->System()->Id(), FirstSystem());

    // Asked again for another part, it scrolls no further than the last four.
    GameEntry::Event().Fire(this, UIEvent::ShowSystemParts, FirstSystem(), 99);
    Drain();
    // Index 99 is cut to the number of parts less four: with 12 parts that would be 8 * 280 =
    // 2240.
    EXPECT_EQ(window.Content()->GetTransform().LocalPosition().y,
              280.0f * static_cast<float>(parts.size() - 4));

    // Closing leaves the rows bound until the next opening.
    GameEntry::UI().CloseWindow(UIInfo::UIMainPartListWindow);
    EXPECT_EQ(window.Rows()[0]->PartData(), parts[0]);
}

TEST_F(ListWindowTest, TheTutorialsMaskFreezesTheListUntilItEnds) {
    const struct {
        const UIPathData* window;
        const char* scroll;
        const char* content;
    } cases[] = {
        {&UIInfo::UIMainPartListWindow, "Panel/Scroll", "Panel/Scroll/Viewport/Content"},
        {&UIInfo::UIMainSkillListWindow, "Panel/SkillScroll", "Panel/SkillScroll/Viewport/SkillContent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->Name());
        // The window is chosen by the address of its path data. Both branches are cast to UIWindow
        // because a conditional expression needs one common type.
        UIWindow* window = c.window == &UIInfo::UIMainPartListWindow
                               ? static_cast<UIWindow*>(&OpenParts(FirstSystem(), 0))
                               : static_cast<UIWindow*>(&OpenSkills());
        Drain();
        host::GameObject* content = window->WindowObject()->Find(c.content);
        host::GameObject* scroll = window->WindowObject()->Find(c.scroll);
        ASSERT_NE(content, nullptr);
        ASSERT_NE(scroll, nullptr);
        // The mask must stop both the layout group and the scroll rect, since either one could
        // still move the rows. Ending it must bring both back.
        GameEntry::Event().FireNow(this, UIEvent::GuideMaskStart);
        EXPECT_FALSE(content->GetComponent<host::VerticalLayoutGroup>()->IsEnabled());
        EXPECT_FALSE(scroll->GetComponent<host::ScrollRect>()->IsEnabled());
        GameEntry::Event().FireNow(this, UIEvent::GuideMaskEnd);
        EXPECT_TRUE(content->GetComponent<host::VerticalLayoutGroup>()->IsEnabled());
        EXPECT_TRUE(scroll->GetComponent<host::ScrollRect>()->IsEnabled());
        GameEntry::UI().CloseWindow(*c.window);
    }
}

TEST_F(ListWindowTest, TheSkillListKeepsEachSkillInTheRowOfItsIndexAndUnbindsOnClose) {
    UIMainSkillListWindow& window = OpenSkills();
    Drain();
    const std::vector<SkillData*> skills = Skills().GetSkillsByRoleId(1);
    ASSERT_EQ(window.Rows().size(), UIMainSkillListWindow::kRowCount);
    for (std::size_t i = 0; i < window.Rows().size(); ++i) {
        // A skill that can't be shown leaves its own row empty instead of moving later skills up,
        // so row i stands for skill i or for nothing.
        const SkillData* expected = i < skills.size() && skills[i]->CanShow() ? skills[i] : nullptr;
        EXPECT_EQ(window.Rows()[i]->Skill(), expected) << i;
    }
    // The offline skills come first and are not listed; the guide's row is the third.
    EXPECT_EQ(window.Rows()[0]->Skill(), nullptr);
    ASSERT_NE(window.Rows()[2]->Skill(), nullptr);
    EXPECT_EQ(window.Rows()[2]->Skill()->Id(), 100003);
    GameEntry::UI().CloseWindow(UIInfo::UIMainSkillListWindow);
    // The rows are read after the close, which here must have cleared them; the part list, in
    // contrast, keeps its rows bound.
    for (const UISkillItemBehaviour* row : window.Rows()) {
        EXPECT_EQ(row->Skill(), nullptr);
    }
}

TEST_F(ListWindowTest, SystemEntriesAskForTheirPartsOnlyWhenSwitchedOn) {
    UIMainPartListWindow& window = OpenParts(FirstSystem(), 0);
    Drain();
    UISystemItemBehaviour& entry = *window.Systems().front();
    host::Toggle* toggle =
        window.WindowObject()->Find("Panel/SystemBar/System_00/Select")->GetComponent<host::Toggle>();
    ASSERT_NE(toggle, nullptr);
    // Logging starts after the opening has been drained, so the requests made while the window
    // opened are not counted.
    EventLog log({static_cast<int>(UIEvent::ShowSystemParts)});
    entry.SetToggle(false);
    Drain();
    EXPECT_EQ(log.seen.size(), 0u);
    EXPECT_TRUE(toggle->Interactable());
    // The player's own selection carries part index 0, whereas SetToggle passes on the index it is
    // given.
    entry.OnSelect(&toggle->GetGameObject(), true);
    entry.SetToggle(true, 5);
    // The entry is already on by now, yet a new index must still raise a request, or a second jump
    // within the same system would be lost.
    entry.SetToggle(true, 6);
    Drain();
    EXPECT_EQ(
        log.Values(UIEvent::ShowSystemParts),
        (std::vector<std::vector<std::int64_t>>{{FirstSystem(), 0}, {FirstSystem(), 5}, {FirstSystem(), 6}}));
    // Once on, the entry can't be pressed, so the player can't switch off the system being shown.
    EXPECT_FALSE(toggle->Interactable());
}

} // namespace
} // namespace brumbix::test
