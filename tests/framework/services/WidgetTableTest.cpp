/*
 * Checks how a widget table fills a panel's members from the path lists of a bridge. Panel ties
 * each member to a list and an index; the fixture loads a small template and binds path lists on
 * it into bridge, and the tests run BindAll or ResetAll over a Panel. The fixture's Bind has to
 * come before BindAll, because the table reads what the bridge already holds. The layout test asks
 * the same table for its list lengths and needs no bridge.
 */
#include "framework/services/ui/WidgetTable.h"

#include "host/scene/Template.h"
#include "host/scene/TemplateLoader.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

constexpr const char* kPanel = R"({
  "name": "Panel",
  "children": [
    { "name": "Title", "rect": {}, "components": [ { "type": "Text", "text": "Title" } ] },
    { "name": "Note", "rect": {}, "components": [ { "type": "Text", "text": "Note" } ] },
    { "name": "Close", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
    { "name": "Row0", "rect": {} },
    { "name": "Row1", "rect": {} }
  ]
})";

struct Panel {
    BoundWidget<host::Text> title;
    BoundWidget<host::Text> note;
    BoundWidget<host::Button> close;
    BoundWidget<host::GameObject> closeObject;
    std::array<BoundWidget<host::GameObject>, 2> rows;
    std::string atlas;

    static const WidgetTable<Panel>& Widgets() {
        using W = WidgetTable<Panel>;
        // Indices may leave gaps: Texts uses 0 and 2, so entry 1 goes to no member. The array rows
        // starts at 1 and has two elements, so it takes Templates entries 1 and 2.
        static const W table{
            W::Bind<BridgeList::Texts, &Panel::title>(0),
            W::Bind<BridgeList::Texts, &Panel::note>(2),
            W::Bind<BridgeList::Buttons, &Panel::close>(0),
            W::Bind<BridgeList::Buttons, &Panel::closeObject>(0),
            W::Bind<BridgeList::Templates, &Panel::rows>(1),
            W::Bind<BridgeList::SpriteAtlas, &Panel::atlas>(0),
        };
        return table;
    }
};

class WidgetTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::TemplateLoad load = host::LoadTemplate("panel", kPanel);
        ASSERT_TRUE(load) << load.error();
        prefab = std::move(load).value();
        // This points into the loaded template itself, so it is valid just as long as prefab; the
        // cast drops the const that Root gives.
        root = const_cast<host::GameObject*>(&prefab->Root());
    }
    void Bind(const std::vector<std::string>& texts, const std::vector<std::string>& templates) {
        BridgePaths paths;
        paths.SetPaths(BridgeList::Texts, texts);
        paths.SetPaths(BridgeList::Buttons, {"Close"});
        paths.SetPaths(BridgeList::Templates, templates);
        paths.SetPaths(BridgeList::SpriteAtlas, {"Main"});
        paths.Bind(*root, bridge);
    }
    host::GameObject* Find(const char* path) const { return root->Find(path); }

    std::unique_ptr<host::Template> prefab;
    host::GameObject* root = nullptr;
    VexelBridge bridge;
};

TEST_F(WidgetTableTest, EachMemberTakesItsListsEntryAndResetLetsAllGo) {
    // Close at Texts index 1 and the first Row0 at Templates index 0 belong to no member. They
    // show that entries are picked by index and not handed out in turn.
    Bind({"Title", "Close", "Note"}, {"Row0", "Row0", "Row1"});
    Panel panel;
    Panel::Widgets().BindAll(panel, &bridge);
    EXPECT_EQ(panel.title.Get(), Find("Title")->GetComponent<host::Text>());
    EXPECT_EQ(panel.note.Get(), Find("Note")->GetComponent<host::Text>());
    EXPECT_EQ(panel.close.Get(), Find("Close")->GetComponent<host::Button>());
    // A member of object type holds the object its entry sits on.
    EXPECT_EQ(panel.closeObject.Get(), Find("Close"));
    // An array takes the entries from its index on.
    EXPECT_EQ(panel.rows[0].Get(), Find("Row0"));
    EXPECT_EQ(panel.rows[1].Get(), Find("Row1"));
    EXPECT_EQ(panel.atlas, "Main");

    Panel::Widgets().ResetAll(panel);
    EXPECT_EQ(panel.title, nullptr);
    EXPECT_EQ(panel.close, nullptr);
    EXPECT_EQ(panel.closeObject, nullptr);
    EXPECT_EQ(panel.rows[1], nullptr);
    EXPECT_TRUE(panel.atlas.empty());
}

TEST_F(WidgetTableTest, AShortListLeavesTheMembersPastItsEndNull) {
    // Texts ends at index 0 and Templates at index 1, while note and rows[1] both want index 2.
    // They must come out null without disturbing the members bound before them.
    Bind({"Title"}, {"Row0", "Row0"});
    Panel panel;
    Panel::Widgets().BindAll(panel, &bridge);
    EXPECT_NE(panel.title, nullptr);
    EXPECT_EQ(panel.note, nullptr);
    EXPECT_EQ(panel.rows[0].Get(), Find("Row0"));
    EXPECT_EQ(panel.rows[1], nullptr);
}

TEST_F(WidgetTableTest, AWidgetReadsAsNullOnceItsObjectIsGone) {
    auto extra = std::make_unique<host::GameObject>("Extra");
    BoundWidget<host::GameObject> widget(extra.get());
    EXPECT_EQ(widget.Get(), extra.get());
    // Nothing tells the widget about the deletion; it has to notice by itself that the object it
    // was given is gone.
    extra.reset();
    EXPECT_EQ(widget, nullptr);
}

TEST(WidgetLayoutTest, EachListIsAsLongAsItsHighestEntry) {
    const WidgetLayout& layout = Panel::Widgets();
    // A length is the highest index plus one: 2 + 1 = 3 for Texts, and for Templates the array's
    // last entry 1 + 2 - 1 = 2 also gives 3. A list that no member uses has length 0.
    EXPECT_EQ(layout.Length(BridgeList::Texts), 3u);
    EXPECT_EQ(layout.Length(BridgeList::Buttons), 1u);
    EXPECT_EQ(layout.Length(BridgeList::Templates), 3u);
    EXPECT_EQ(layout.Length(BridgeList::SpriteAtlas), 1u);
    EXPECT_EQ(layout.Length(BridgeList::Images), 0u);
}

} // namespace
} // namespace brumbix::test
