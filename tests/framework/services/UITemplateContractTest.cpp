/*
 * Walks the object tree of the content templates and binds the bridge paths of each window and
 * widget component found there, so that a path which names nothing turns up as a captured log line
 * and fails the test.
 */
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/scene/TemplateLoader.h"
#include "support/ContentTemplates.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

template <class Component>
int BindAll(host::GameObject& object) {
    int failures = 0;
    if (const auto* component = object.GetComponent<Component>()) {
        // A scratch bridge receives the result, so the component itself, reached as const, is left
        // as it was.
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
    test::LogCapture log;
    std::vector<std::string> errors;
    const int checked = test::ForEachContentTemplate(
        [](const std::string&, host::GameObject& root) {
            BindAll<VexelWindow>(root);
            BindAll<VexelBehaviour>(root);
        },
        errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Texts());
    // Without this, a run that found no template at all would pass with both lists empty.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace brumbix
