/*
 * Walks the object tree of every content template and collects each button or toggle extension
 * whose named target was not resolved. Problems go into one list that is checked once at the end,
 * so a single run reports them all.
 */
#include "host/Console.h"
#include "host/scene/Template.h"
#include "host/scene/TemplateLoader.h"
#include "support/ContentTemplates.h"
#include "ui/main/widget/ButtonExtend.h"
#include "ui/main/widget/ToggleExtend.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// Visits the object first and then its children, adding each name to the path so that a message
// tells where the widget sits.
template <class Extension>
void CheckTargets(const host::GameObject& object, const std::string& where,
                  std::vector<std::string>& errors) {
    if (const auto* extension = object.GetComponent<Extension>()) {
        // An empty path means that no target was asked for and is accepted; only a named target
        // that resolves to null counts.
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
    std::vector<std::string> errors;
    test::ForEachContentTemplate(
        [&](const std::string& name, host::GameObject& root) {
            CheckTargets<ButtonExtend>(root, name, errors);
            CheckTargets<ToggleExtend>(root, name, errors);
        },
        errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace brumbix
