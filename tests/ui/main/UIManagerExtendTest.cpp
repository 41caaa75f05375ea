/*
 * Checks that pooled dialog parameters come back with their defaults, and that the toast and
 * dialog helpers ask for the right windows. The second check is indirect: the pool's usage counts
 * show that the parameters were given back, and the captured error log shows which windows were
 * requested.
 */
#include "ui/main/dialog/UIManagerExtend.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/pool/ReferencePoolInfo.h"
#include "framework/services/ui/UIManager.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"
#include "ui/main/dialog/DialogShowParam.h"
#include "ui/main/dialog/ToastParamData.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIManagerExtendTest : public FrameworkFixture {
protected:
    static int Using(std::string_view typeName) {
        int count = 0;
        for (const ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
            // A substring match finds the type whether or not its recorded name carries a
            // namespace; the counts of all matching pools are added up.
            if (info.TypeName.find(typeName) != std::string::npos) {
                count += info.UsingReferenceCount;
            }
        }
        return count;
    }

    LogCapture log;
};

TEST_F(UIManagerExtendTest, DialogParameterStartsAndReturnsWithItsDefaults) {
    DialogShowParam* param = DialogShowParam::GetParam();
    EXPECT_EQ(param->leftText, 403001);
    EXPECT_EQ(param->rightText, 403000);
    EXPECT_TRUE(param->showCloseBtn);
    EXPECT_EQ(param->type, DialogShowParam::EType::OkAndCancel);
    // These fields are moved off their defaults, so the checks after the release would fail if the
    // old values survived in the pool.
    param->title = "t";
    param->showCloseBtn = false;
    param->rightAction = [] {};
    param->type = DialogShowParam::EType::OkOnly;
    ReferencePool::Release(param);
    DialogShowParam* again = DialogShowParam::GetParam();
    EXPECT_TRUE(again->title.empty());
    EXPECT_TRUE(again->showCloseBtn);
    EXPECT_FALSE(again->rightAction);
    EXPECT_EQ(again->type, DialogShowParam::EType::OkAndCancel);
    ReferencePool::Release(again);
}

// Without templates in the fixture, each open reaches the window manager with the table's window and is
// refused there by name; the parameters go back to their pools.
TEST_F(UIManagerExtendTest, HelpersOpenTheirWindowsFromTheTable) {
    UIManagerExtend::Toast(std::string("hello"));
    UIManagerExtend::Toast(std::string("5"), EMoneyType::Coin);
    UIManagerExtend::WarnWithOkAndCancel(GameEntry::UI(), "title", "content", [] {});
    // A count of 0 means that every parameter taken by the three calls was released, although no
    // window opened.
    EXPECT_EQ(Using("ToastParamData"), 0);
    EXPECT_EQ(Using("DialogShowParam"), 0);
    const std::vector<std::string> errors = log.Errors();
    // One error per call, in call order: 0 and 1 from the toasts, 2 from the dialog. ASSERT stops
    // the test before a missing entry is indexed.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("UIToastWindow"), std::string::npos);
    EXPECT_NE(errors[2].find("UIDialogOkAndCancelWindow"), std::string::npos);
}

} // namespace
} // namespace brumbix::test
