// Every shipped template read by the template loader against the JSON tree nlohmann reads from the same
// text: the document converts to the same tree, and the objects built from it carry what that tree says.
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/RectTransform.h"
#include "host/scene/TemplateLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <sstream>
#include <string>
#include <typeinfo>

namespace brumbix::host {
namespace {

// A key that is left out gives the fallback, so each caller's fallback states the default the
// loader is expected to apply. A key that is present must hold at least two numbers.
Vector2 Vec2Of(const nlohmann::json& object, const char* key, Vector2 fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : Vector2{(*found)[0].get<float>(), (*found)[1].get<float>()};
}

Vector3 Vec3Of(const nlohmann::json& object, const char* key, Vector3 fallback) {
    const auto found = object.find(key);
    return found == object.end()
               ? fallback
               : Vector3{(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

// Walks the built object and its JSON node side by side, then recurses into the children in order.
// where grows by one name per level, as in "a.prefab/Child", to place a failure. A failed ASSERT
// leaves only the current call, so the caller still goes on to the object's siblings.
void ExpectBuiltAsTree(const GameObject& object, const nlohmann::json& tree, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(object.Name(), tree.at("name").get<std::string>());
    EXPECT_EQ(object.ActiveSelf(), tree.value("active", true));
    EXPECT_EQ(object.Layer(), tree.value("layer", 0));
    EXPECT_EQ(object.Tag(), tree.value("tag", std::string()));
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vec3Of(tree, "position", {}));
    EXPECT_EQ(object.GetTransform().LocalScale(), Vec3Of(tree, "scale", Vector3::One()));
    const RectTransform* rect = object.GetRectTransform();
    // A RectTransform must exist exactly when the node has a "rect" key. The lines below rely on
    // this, as operator[] on a const tree needs the key to be there.
    ASSERT_EQ(rect != nullptr, tree.contains("rect"));
    // Rects that use stretch or offsets are left out, because the checks below compare only the
    // anchor, pivot, position and size keys.
    if (rect != nullptr && !tree["rect"].value("stretch", false) && !tree["rect"].contains("offsetMin") &&
        !tree["rect"].contains("offsetMax")) {
        const nlohmann::json& fields = tree["rect"];
        EXPECT_EQ(rect->AnchorMin(), Vec2Of(fields, "anchorMin", {0.5f, 0.5f}));
        EXPECT_EQ(rect->AnchorMax(), Vec2Of(fields, "anchorMax", {0.5f, 0.5f}));
        EXPECT_EQ(rect->Pivot(), Vec2Of(fields, "pivot", {0.5f, 0.5f}));
        EXPECT_EQ(rect->AnchoredPosition(), Vec2Of(fields, "anchoredPosition", {}));
        EXPECT_EQ(rect->SizeDelta(), Vec2Of(fields, "sizeDelta", {100, 100}));
    }
    const nlohmann::json components = tree.value("components", nlohmann::json::array());
    ASSERT_EQ(object.ComponentCount(), components.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
        // A throwaway component made from the type name gives the class to expect. Comparing by
        // index also checks that the components keep the order of the JSON array.
        const std::unique_ptr<Component> named =
            ComponentRegistry::Create(components[i].at("type").get<std::string>());
        ASSERT_NE(named, nullptr);
        const Component& built = *object.GetComponentAt(i);
        EXPECT_EQ(typeid(built), typeid(*named));
    }
    const nlohmann::json children = tree.value("children", nlohmann::json::array());
    ASSERT_EQ(object.ChildCount(), children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        ExpectBuiltAsTree(*object.GetChild(i), children[i], where + "/" + object.GetChild(i)->Name());
    }
}

TEST(ShippedTemplateTreeTest, EveryTemplateReadsAsTheJsonTreeSays) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    // The test fails rather than skips when the variable is not set.
    ASSERT_NE(source, nullptr);
    const std::filesystem::path content = std::filesystem::path(source) / "content";
    simdjson::dom::parser parser;
    int read = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".prefab") {
            continue;
        }
        // The path relative to content, with forward slashes, serves as the template's name and as
        // the start of the failure trace.
        const std::string name = entry.path().lexically_relative(content).generic_string();
        SCOPED_TRACE(name);
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const std::string text = bytes.str();
        const nlohmann::json tree = nlohmann::json::parse(text);

        simdjson::dom::element parsed;
        // get() returns an error code that is zero on success. The element points into the
        // parser's own storage, so it is used up before the next file is parsed with the same
        // parser.
        ASSERT_FALSE(parser.parse(text).get(parsed));
        EXPECT_EQ(ToJson(parsed), tree);

        const TemplateLoad load = LoadTemplate(name, text);
        ASSERT_TRUE(load) << load.error();
        ExpectBuiltAsTree(load.value()->Root(), tree, name);
        ++read;
    }
    // Without this count a wrong or empty folder would pass with nothing compared; at least 31
    // templates must be read.
    EXPECT_GT(read, 30);
}

} // namespace
} // namespace brumbix::host
