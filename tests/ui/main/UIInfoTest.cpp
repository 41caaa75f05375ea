#include "ui/main/window/UIInfo.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace brumbix::test {
namespace {

// The ids running without a gap show a descriptor left out of All(); the next descriptor made taking the
// id after the last shows none defined after it was left out either.
TEST(UIInfoTest, DescriptorsRunFromTwoInTableOrderWithNoneLeftOut) {
    const auto all = UIInfo::All();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), &UIInfo::UIQualityTestWindow);
    std::set<std::string> names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->Id(), static_cast<int>(i) + 2) << all[i]->Name();
        names.insert(all[i]->Name());
    }
    EXPECT_EQ(names.size(), all.size());
    const UIPathData next = UIPathData::Init("Test/UINextWindow.prefab", LayerType::POPLayer);
    EXPECT_EQ(next.Id(), all.back()->Id() + 1);
}

TEST(UIInfoTest, NamesPathsGroupsAndLayersFollowTheTable) {
    EXPECT_EQ(UIInfo::UIDialogOkAndCancelWindow.Name(), "UIDialogOkAndCancelWindow");
    EXPECT_EQ(UIInfo::UIDialogOkAndCancelWindow.Path(), "Prefab/UI/Common/UIDialogOkAndCancelWindow.prefab");
    EXPECT_EQ(UIInfo::UIDialogOkAndCancelWindow.GetInstanceType(), InstanceType::Multiply);
    EXPECT_EQ(UIInfo::UIMainPartListWindow.GroupName(), "UIMainWindow");
    EXPECT_EQ(UIInfo::UIMainPartListWindow.GetLayerType(), LayerType::VIEWGroupLayer);
    EXPECT_EQ(UIInfo::UIBGWindow.GetLayerType(), LayerType::BASELayer);
    EXPECT_EQ(UIInfo::Find("UILaunchWindow"), &UIInfo::UILaunchWindow);
    EXPECT_EQ(UIInfo::Find("UINoSuchWindow"), nullptr);
}

} // namespace
} // namespace brumbix::test
