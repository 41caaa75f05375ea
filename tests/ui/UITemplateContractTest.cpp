#include "framework/services/ui/UIModule.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/VexelWindow.h"
#include "framework/services/ui/WidgetTable.h"
#include "support/ContentTemplates.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

// Where a template's bridge lists and its class's widget table differ in length. The surfaces list is
// no one's table: the base stretches all of them.
void CompareLengths(const std::string& where, const std::string& moduleName, const BridgePaths& paths,
                    std::vector<std::string>& errors) {
    const WidgetLayout* layout = FindWidgetLayout(moduleName);
    if (layout == nullptr) {
        errors.push_back(where + ": " + moduleName + " declares no widget table");
        return;
    }
    for (std::size_t i = 0; i < kBridgeListCount; ++i) {
        const auto list = static_cast<BridgeList>(i);
        if (list == BridgeList::Canvas) {
            continue;
        }
        const std::size_t listed = paths.Paths(list).size();
        if (listed != layout->Length(list)) {
            errors.push_back(where + ": " + moduleName + " " + BridgeListName(list) + " lists " +
                             std::to_string(listed) + ", its class binds " +
                             std::to_string(layout->Length(list)));
        }
    }
}

template <class Component>
void CompareAll(const host::GameObject& object, const std::string& where, std::vector<std::string>& errors) {
    const std::string here = where + "/" + object.Name();
    if (const auto* component = object.GetComponent<Component>()) {
        CompareLengths(here, component->ModuleName(), component->GetBridgePaths(), errors);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CompareAll<Component>(*object.GetChild(i), here, errors);
    }
}

// Every window and widget template in content/ lists as many entries in each bridge list as its class's
// widget table binds, so that neither can change without the other.
TEST(UITemplateContractTest, EveryBridgeListIsAsLongAsItsClassBinds) {
    std::vector<std::string> errors;
    test::ForEachContentTemplate(
        [&](const std::string& name, host::GameObject& root) {
            CompareAll<VexelWindow>(root, name, errors);
            CompareAll<VexelBehaviour>(root, name, errors);
        },
        errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST(UITemplateContractTest, ADriftedTemplateOrAClassWithoutTableIsNamed) {
    BridgePaths paths;
    paths.SetPaths(BridgeList::Texts, {"Content", "Extra"});
    paths.SetPaths(BridgeList::Images, {"Coin", "Diamond"});
    paths.SetPaths(BridgeList::ChildObjects, {"Root"});
    paths.SetPaths(BridgeList::Canvas, {"Root"});
    std::vector<std::string> errors;
    CompareLengths("t", "GameMain.Runtime.UI.UITextWindow", paths, errors);
    CompareLengths("t", "UINoSuchWindow", paths, errors);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "t: GameMain.Runtime.UI.UITextWindow Texts lists 2, its class binds 1",
                          "t: UINoSuchWindow declares no widget table"}));
}

} // namespace
} // namespace brumbix
