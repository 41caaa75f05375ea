/*
 * Checks the texts, the two-step confirmation and the number format of the prestige window. The
 * fixture opens the window and runs a frame; the tests then read its labels or tap through from
 * the information to the confirmation panel. Cancelling there must leave the settings as they
 * were.
 */
#include "ui/windows/prestige/UIPrestigeWindow.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/setting/SettingManager.h"
#include "ui/windows/gift/GiftWindowFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class UIPrestigeWindowTest : public GiftWindowFixture {
protected:
    UIPrestigeWindow* Open() {
        UI().OpenWindow(UIInfo::UIPrestigeWindow);
        Frame();
        return Window<UIPrestigeWindow>(UIInfo::UIPrestigeWindow);
    }
};

TEST_F(UIPrestigeWindowTest, ShowsThePrestigesSoFarAndTheMultiplierAfterThisOne) {
    UIPrestigeWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "Panel/Info/Num"), "Prestiges so far: 0");
    EXPECT_EQ(TextOf(window, "Panel/Info/Des"), "This prestige: x1");
    EXPECT_EQ(TextOf(window, "Panel/Info/Preview"), "Multiplier afterwards: x1")
        << "the first prestige: 1 + gain";
    // Closed before the model changes, since a second window does not open over an open one and
    // the texts are wanted from a new opening.
    Tap(window, "Panel/CloseBtn");

    // Two stored prestiges with gains 0.22 and 0.1 are put in first, and the model is then
    // initialised again to take them up. The gains add to a base of 1 and are not multiplied
    // together: 1 + 0.22 + 0.1 = 1.32, where multiplying would give 1.22 * 1.1 = 1.342.
    GameEntry::Model().UpdateModelData(EModuleType::Prestige, R"({"Id":0,"value":0.22})");
    GameEntry::Model().UpdateModelData(EModuleType::Prestige, R"({"Id":1,"value":0.1})");
    GameEntry::Model().InitModelData(EModuleType::Prestige);
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "Panel/Info/Num"), "Prestiges so far: 2");
    EXPECT_EQ(TextOf(window, "Panel/Info/Preview"), "Multiplier afterwards: x1.32");
}

TEST_F(UIPrestigeWindowTest, OnlyOneOpensAndItAsksAgainBeforeAnythingChanges) {
    UIPrestigeWindow* window = Open();
    UI().OpenWindow(UIInfo::UIPrestigeWindow);
    Frame();
    ASSERT_EQ(Windows(UIInfo::UIPrestigeWindow).size(), 1u);
    EXPECT_TRUE(Shown(window, "Panel/Info"));
    EXPECT_TRUE(Shown(window, "Panel/OkBtn"));
    EXPECT_FALSE(Shown(window, "Panel/Confirm"));
    Tap(window, "Mask");
    EXPECT_EQ(Windows(UIInfo::UIPrestigeWindow).size(), 1u) << "a tap outside keeps it";
    // The first OK just swaps the information and its button for the confirmation panel; the
    // window itself stays.
    Tap(window, "Panel/OkBtn");
    EXPECT_FALSE(Shown(window, "Panel/Info"));
    EXPECT_FALSE(Shown(window, "Panel/OkBtn"));
    EXPECT_TRUE(Shown(window, "Panel/Confirm"));
    Tap(window, "Panel/Confirm/RightBtn");
    EXPECT_TRUE(Windows(UIInfo::UIPrestigeWindow).empty());
    // Neither a backup entry nor a held commit may remain after a cancel, as either would show
    // that the prestige had begun.
    EXPECT_FALSE(GameEntry::Setting().HasSetting("Backup")) << "cancelled: nothing changed";
    EXPECT_FALSE(GameEntry::Setting().CommitsHeld());

    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window, "Panel/Info")) << "each opening starts on the information";
    EXPECT_FALSE(Shown(window, "Panel/Confirm"));
}

// Rounds to two decimals and drops trailing zeros. 1.15 + 0.17 lands just under 1.32 in binary, so
// cutting off digits would show 1.31; 2.005 is stored slightly below its written value, so it
// rounds down to 2; 12.999 carries over to 13.
TEST(UIPrestigeWindowFormatTest, AMultiplierShowsAtMostTwoDecimals) {
    const std::pair<double, const char*> cases[] = {
        {1.0, "1"}, {1.1, "1.1"}, {1.22, "1.22"}, {1.15 + 0.17, "1.32"}, {2.005, "2"}, {12.999, "13"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UIPrestigeWindow::FormatValue(value), text) << value;
    }
}

} // namespace
} // namespace brumbix::test
