#include "host/Console.h"
#include "host/scene/Template.h"
#include "host/scene/TemplateLoader.h"
#include "ui/main/widget/ButtonExtend.h"
#include "ui/main/widget/ToggleExtend.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix {
namespace {

template <class Extension>
void CheckTargets(const host::GameObject& object, const std::string& where,
                  std::vector<std::string>& errors) {
    if (const auto* extension = object.GetComponent<Extension>()) {
        if (!extension->TargetPath().empty() && extension->Target() == nullptr) {
            errors.push_back(where + "/" + object.Name() + ": target \"" + extension->TargetPath() +
                             "\" hears nothing");
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CheckTargets<Extension>(*object.GetChild(i), where + "/" + object.Name(), errors);
    }
}

// Every button and toggle extension in content/ that names a target reaches a component that hears it.
TEST(WidgetTemplateTest, EveryNamedTargetHearsItsWidget) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path content = std::filesystem::path(source) / "content";
    std::vector<std::string> errors;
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
        CheckTargets<ButtonExtend>(load.value->Root(), name, errors);
        CheckTargets<ToggleExtend>(load.value->Root(), name, errors);
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace brumbix
