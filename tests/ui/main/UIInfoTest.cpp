#include "ui/main/window/UIInfo.h"

#include <gtest/gtest.h>
#include <set>

namespace brumbix::test {
namespace {

TEST(UIInfoTest, DescriptorsRunFromTwoInTableOrderWithUniqueIds) {
    const auto all = UIInfo::All();
    ASSERT_EQ(all.size(), 37u);
    EXPECT_EQ(all.front(), &UIInfo::UIQualityTestWindow);
    EXPECT_EQ(all.back(), &UIInfo::UIEnergyWindow);
    std::set<int> ids;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->Id(), static_cast<int>(i) + 2) << all[i]->Name();
        ids.insert(all[i]->Id());
    }
    EXPECT_EQ(ids.size(), all.size());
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
