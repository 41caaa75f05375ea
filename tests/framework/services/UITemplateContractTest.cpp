#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/Console.h"
#include "host/scene/TemplateLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix {
namespace {

template <class Component>
int BindAll(host::GameObject& object) {
    int failures = 0;
    if (const auto* component = object.GetComponent<Component>()) {
        VexelBridge bridge;
        failures += component->GetBridgePaths().Bind(object, bridge);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        failures += BindAll<Component>(*object.GetChild(i));
    }
    return failures;
}

// Every template in content/ loads, and every bridge entry of its windows and widgets names an object of
// the right kind.
TEST(UITemplateContractTest, EveryBridgePathResolves) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path content = std::filesystem::path(source) / "content";
    std::vector<std::string> errors;
    host::SetConsoleSink([&](host::ConsoleLevel, std::string_view text) { errors.emplace_back(text); });
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".prefab") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const std::string name = entry.path().lexically_relative(content).generic_string();
        host::TemplateLoad load = host::LoadTemplate(name, bytes.str());
        if (!load.value) {
            errors.push_back(load.error);
            continue;
        }
        auto& root = const_cast<host::GameObject&>(load.value->Root());
        BindAll<VexelWindow>(root);
        BindAll<VexelBehaviour>(root);
        ++checked;
    }
    host::SetConsoleSink({});
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace brumbix
