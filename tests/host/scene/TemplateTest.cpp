/*
 * Loads object templates from JSON and checks the objects, rects and component settings they give,
 * then how copies of them behave. The loader finds a component by its registered type name,
 * creates it and hands it its settings to read; a failure anywhere turns the whole load into an
 * error text that names the place. Copies are deep, and a component may redirect references into
 * its own tree through the CopyMap. Gauge serves as the test component throughout, including in
 * the registry test at the end.
 */
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/CopyMap.h"
#include "host/scene/RectTransform.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::host {

// A component with settings of every kind, and a reference into its own tree.
class Gauge : public CopyableComponent<Gauge> {
public:
    // The second argument of a getter is the value used when the key is missing. A value of the
    // wrong kind makes the load fail, as the "bad setting" case below shows with a number among
    // the targets.
    void ReadSettings(ComponentSettings& settings) override {
        speed = settings.Float("speed", 1.0f);
        count = settings.Int("count", 0);
        loop = settings.Bool("loop", false);
        label = settings.String("label");
        offset = settings.Vec2("offset");
        tint = settings.Vec3("tint", {1, 1, 1});
        targets = settings.Strings("targets");
        // The component may refuse a value that has the right kind. With -1 the load fails, and
        // the loader puts the place, "R component 0 (Gauge)", in front of this text.
        if (count < 0) {
            settings.Fail("\"count\" must not be negative");
        }
    }
    // Right after copying, target still points into the source tree. The map gives the counterpart
    // in the new tree, so that a copy does not act on the object it was copied from.
    void OnCopied(const CopyMap& map) override { target = map.Copied(target); }

    float speed = 1.0f;
    int count = 0;
    bool loop = false;
    std::string label;
    Vector2 offset;
    Vector3 tint;
    std::vector<std::string> targets;
    GameObject* target = nullptr;
};
// Makes the type known under the name "Gauge", the text that the "type" key in the templates below
// refers to.
BRUMBIX_REGISTER_COMPONENT(Gauge);

namespace {

// Covers the optional parts at least once: a stretched rect, one given by anchors and size, one
// given by offsets, a hidden child, and Model, which has a name and nothing else.
constexpr const char* kWindow = R"({
  "name": "Shop",
  "layer": 5,
  "tag": "Window",
  "rect": { "stretch": true },
  "components": [
    { "type": "Gauge", "speed": 2.5, "count": 3, "loop": true, "label": "金币", "offset": [4, -2],
      "tint": [0.5, 0.25, 1], "targets": ["Panel/Close"] }
  ],
  "children": [
    { "name": "Panel", "position": [1, 2, 3], "rotation": [0, 0, 30], "scale": [2, 2, 1],
      "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -20],
                "sizeDelta": [-40, 300] },
      "children": [ { "name": "Close", "active": false, "rect": { "offsetMin": [5, 5], "offsetMax": [-5, -5] } } ] },
    { "name": "Model" }
  ]
})";

TEST(TemplateLoaderTest, ReadsObjectsRectsAndComponentSettings) {
    // The error text is streamed first by the assertion because value() must not be used on a
    // failed load.
    const TemplateLoad load = LoadTemplate("Prefab/UI/Main/UIShopWindow.prefab", kWindow);
    ASSERT_TRUE(load) << load.error();
    // A reference into the loaded template, so it is good only as long as load is.
    const GameObject& root = load.value()->Root();
    EXPECT_EQ(root.Name(), "Shop");
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(root.Tag(), "Window");
    ASSERT_NE(root.GetRectTransform(), nullptr);
    EXPECT_EQ(root.GetRectTransform()->AnchorMax(), (Vector2{1, 1}));
    // "stretch" puts the maximum anchor at (1, 1) with no extra size, so the rect is as large as
    // its parent.
    EXPECT_EQ(root.GetRectTransform()->SizeDelta(), (Vector2{0, 0}));

    const Gauge* gauge = root.GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->speed, 2.5f);
    EXPECT_EQ(gauge->count, 3);
    EXPECT_TRUE(gauge->loop);
    EXPECT_EQ(gauge->label, "金币");
    EXPECT_EQ(gauge->offset, (Vector2{4, -2}));
    EXPECT_EQ(gauge->tint, (Vector3{0.5f, 0.25f, 1}));
    EXPECT_EQ(gauge->targets, std::vector<std::string>{"Panel/Close"});

    const GameObject* panel = root.Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(panel->GetTransform().LocalEulerAngles(), (Vector3{0, 0, 30}));
    EXPECT_EQ(panel->GetTransform().LocalScale(), (Vector3{2, 2, 1}));
    const RectTransform* rect = panel->GetRectTransform();
    EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{0, -20}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{-40, 300}));

    const GameObject* close = root.Find("Panel/Close");
    // Inactive objects are still found by path, so their settings can be checked like the others.
    EXPECT_FALSE(close->ActiveSelf());
    EXPECT_EQ(close->GetRectTransform()->OffsetMin(), (Vector2{5, 5}));
    EXPECT_EQ(close->GetRectTransform()->OffsetMax(), (Vector2{-5, -5}));
    // Without a "rect" key the object gets no RectTransform, only its plain transform.
    EXPECT_EQ(root.Find("Model")->GetRectTransform(), nullptr);
}

TEST(TemplateLoaderTest, ACopyIsDeepAndPointsIntoItself) {
    TemplateLoad load = LoadTemplate("Shop", kWindow);
    ASSERT_TRUE(load) << load.error();
    const GameObject& root = load.value()->Root();

    World world;
    GameObject* first = world.Instantiate(*load.value(), nullptr);
    ASSERT_NE(first, nullptr);
    // A live object whose component resolved its reference, copied as a layer template is.
    first->GetComponent<Gauge>()->target = first->Find("Panel/Close");
    // The source is also the parent of its own copy, so the copy ends up inside the tree it was
    // made from.
    GameObject* second = world.Instantiate(*first, first);
    ASSERT_NE(second, nullptr);
    // The copy's reference leads to its own Close button, not to the one that first points to.
    // This is the work of OnCopied.
    EXPECT_EQ(second->GetComponent<Gauge>()->target, second->Find("Panel/Close"));
    EXPECT_NE(second->Find("Panel/Close"), first->Find("Panel/Close"));
    EXPECT_EQ(first->GetComponent<Gauge>()->label, "金币");
    EXPECT_EQ(first->Find("Panel")->GetTransform().LocalEulerAngles(), (Vector3{0, 0, 30}));
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_FALSE(first->Find("Panel/Close")->ActiveInHierarchy());

    // Changing a copy changes neither the template nor the other copy.
    first->GetComponent<Gauge>()->label = "changed";
    // Renamed only now, because the checks above look the panel up by its name.
    first->Find("Panel")->SetName("Renamed");
    EXPECT_EQ(root.GetComponent<Gauge>()->label, "金币");
    EXPECT_NE(second->Find("Panel"), nullptr);
    EXPECT_EQ(root.Find("Renamed"), nullptr);
}

TEST(TemplateLoaderTest, DamagedTemplatesLoadAsNoneWithALineSayingWhere) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    // 150 nested objects and a leaf, well past the limit of 100 levels. The text itself is valid
    // JSON, so the refusal comes from counting objects and not from the parser.
    const std::string deep = [] {
        std::string text;
        for (int i = 0; i < 150; ++i) {
            text += R"({"name": "n", "children": [)";
        }
        text += R"({"name": "leaf"})";
        for (int i = 0; i < 150; ++i) {
            text += "]}";
        }
        return text;
    }();
    // Nested past what the parser takes, inside a component's setting where no object depth is counted.
    const std::string deeperThanJson = R"({"name": "R", "components": [{"type": "Gauge", "x": )" +
                                       std::string(5000, '[') + std::string(5000, ']') + "}]}";
    // Each error names the object by its path from the root, such as "R/A", and a component by its
    // index counted from 0. An object without a name is reported under the path of its parent. The
    // layer 4294967296 is 2 to the power of 32: it must be refused, not cut down to 32 bits, where
    // it would become 0. In the bad UTF-8 case, 0xC3 opens a two-byte character, but 0x28 cannot
    // continue one.
    const std::vector<Case> cases = {
        {"not JSON", "{\"name\": ", "Template \"T\": not valid JSON"},
        {"empty", "", "Template \"T\": not valid JSON"},
        {"not an object", "[1, 2]", "Template \"T\": an object must be a JSON object"},
        {"no name", R"({"layer": 1})", "Template \"T\": an object needs a \"name\" text"},
        {"unknown key", R"({"name": "R", "chidren": []})", "Template \"T\": R: unknown key \"chidren\""},
        {"child without a name", R"({"name": "R", "children": [{"name": "A", "children": [{}]}]})",
         "Template \"T\": R/A: an object needs a \"name\" text"},
        {"wrong kind", R"({"name": "R", "children": [{"name": "A", "active": 1}]})",
         "Template \"T\": R/A: \"active\" must be true or false"},
        {"short vector", R"({"name": "R", "position": [1, 2]})",
         "Template \"T\": R: \"position\" must be an array of 3 numbers"},
        {"layer out of range", R"({"name": "R", "layer": 4294967296})",
         "Template \"T\": R: \"layer\" must be a whole number"},
        {"bad rect", R"({"name": "R", "rect": {"size": [1, 1]}})",
         "Template \"T\": R: unknown rect key \"size\""},
        {"unknown type", R"({"name": "R", "components": [{"type": "Gauge"}, {"type": "System"}]})",
         "Template \"T\": R component 1: unknown component type \"System\""},
        {"bad setting", R"({"name": "R", "components": [{"type": "Gauge", "targets": ["a", 2]}]})",
         "Template \"T\": R component 0 (Gauge): \"targets\" must be an array of texts"},
        {"refused by the component", R"({"name": "R", "components": [{"type": "Gauge", "count": -1}]})",
         "Template \"T\": R component 0 (Gauge): \"count\" must not be negative"},
        {"too deep", deep, "objects nest deeper than 100 levels"},
        {"truncated in a child", R"({"name": "R", "children": [{"name": "A", "rect": {)",
         "Template \"T\": not valid JSON"},
        {"text after the object", R"({"name": "R"} {"name": "S"})", "Template \"T\": not valid JSON"},
        {"bad UTF-8", "{\"name\": \"R\xC3\x28\"}", "Template \"T\": not valid JSON"},
        {"JSON deeper than the parser takes", deeperThanJson, "Template \"T\": not valid JSON"},
        {"name not a text", R"({"name": 5})", "Template \"T\": an object needs a \"name\" text"},
        {"children not an array", R"({"name": "R", "children": {"name": "A"}})",
         "Template \"T\": R: \"children\" must be an array"},
        {"components not an array", R"({"name": "R", "components": {"type": "Gauge"}})",
         "Template \"T\": R: \"components\" must be an array"},
        {"rect not an object", R"({"name": "R", "rect": [0, 0]})",
         "Template \"T\": R: \"rect\" must be an object"},
        {"component not an object", R"({"name": "R", "components": [3]})",
         "Template \"T\": R component 0: must be a JSON object"},
        {"type not a text", R"({"name": "R", "components": [{"type": 1}]})",
         "Template \"T\": R component 0: needs a \"type\" text"},
        {"rect field of the wrong kind", R"({"name": "R", "rect": {"pivot": "middle"}})",
         "Template \"T\": R rect: \"pivot\" must be an array of 2 numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TemplateLoad load = LoadTemplate("T", c.bytes);
        EXPECT_FALSE(load);
        // Looks for the text anywhere in the error, since the "too deep" case gives only the end
        // of the message and leaves out the long path before it.
        EXPECT_NE(load.error().find(c.error), std::string::npos) << load.error();
    }
}

TEST(TemplateLoaderTest, ReadsPastAByteOrderMarkAndKeepsTheLastOfARepeatedKey) {
    // The byte order mark is a literal of its own, joined to the raw string by the compiler,
    // because escapes are not read inside a raw string.
    const TemplateLoad load = LoadTemplate("T", "\xEF\xBB\xBF"
                                                R"({"name": "First", "name": "Last", "layer": 1, "layer": 2,
          "components": [{"type": "Gauge", "count": 1, "count": 5}]})");
    ASSERT_TRUE(load) << load.error();
    // The last value wins at both levels, for the keys of an object and for the settings of a
    // component.
    EXPECT_EQ(load.value()->Root().Name(), "Last");
    EXPECT_EQ(load.value()->Root().Layer(), 2);
    EXPECT_EQ(load.value()->Root().GetComponent<Gauge>()->count, 5);
}

TEST(ComponentRegistryTest, IsClosedAndKeepsTheFirstRegistration) {
    EXPECT_TRUE(ComponentRegistry::Contains("Gauge"));
    // The name is taken, so the call returns false and the factory is not kept. If it were, Create
    // below would return its empty pointer instead of a Gauge.
    EXPECT_FALSE(ComponentRegistry::Register("Gauge", [] { return std::unique_ptr<Component>(); }));
    EXPECT_NE(dynamic_cast<Gauge*>(ComponentRegistry::Create("Gauge").get()), nullptr);
    // Type names are matched with their case, and an unknown name gives null.
    EXPECT_EQ(ComponentRegistry::Create("gauge"), nullptr);
}

} // namespace
} // namespace brumbix::host
