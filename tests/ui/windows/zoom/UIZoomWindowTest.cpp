/*
 * Tests that the zoom window asks for a camera mode when it opens and another when it closes, and
 * that its share button copies a localized text and reports the outcome in a toast. The fixture
 * loads three language rows and selects English, so expected texts come from the English column.
 * CameraLog records the camera events, and a clipboard callback installed by the test stands in
 * for the system one. Frames are run around window calls and presses so that their effects are
 * visible to the checks.
 */
#include "ui/windows/zoom/UIZoomWindow.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/state/config/Constant.h"
#include "game/state/event/UIEvent.h"
#include "host/HostServices.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "support/LogCapture.h"
#include "ui/windows/common/CommonWindowFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The camera requests, as the vehicle's manager hears them: at once, in order.
class CameraLog {
public:
    // The handler is bound to this object's address, so the destructor must unsubscribe by the
    // same owner. That is also why copying is deleted: a copy would not be the subscribed object.
    CameraLog() {
        GameEntry::Event().Subscribe(UIEvent::CameraScreen, EventHandler::Of<&CameraLog::On>(this));
    }
    ~CameraLog() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    CameraLog(const CameraLog&) = delete;
    CameraLog& operator=(const CameraLog&) = delete;
    std::vector<int> modes;

private:
    void On(ObjectRef, const GameEventArgs& e) {
        const auto* data = dynamic_cast<const EventData<int>*>(&e);
        // An event whose payload is not an int is logged as -1, so it shows up as a wrong mode in
        // the comparison instead of vanishing.
        modes.push_back(data != nullptr ? data->Data : -1);
    }
};

class UIZoomWindowTest : public CommonWindowFixture {
protected:
    void SetUp() override {
        CommonWindowFixture::SetUp();
        // Cleared first, so that only the three rows below supply texts.
        GameEntry::Table().Language().Clear();
        LoadText(GameEntry::Table().Language(), TableText({LanguageRow(401024, "快来玩", "Come and play"),
                                                           LanguageRow(900701, "已复制", "Copied"),
                                                           LanguageRow(900702, "不可用", "No clipboard")}));
        GameEntry::Localization().SetLanguageType(LanguageType::English);
    }
    UIZoomWindow* OpenZoom() {
        UI().OpenWindow(UIInfo::UIZoomWindow);
        Frame();
        return Window<UIZoomWindow>(UIInfo::UIZoomWindow);
    }
    std::string ToastText() {
        auto* toast = Window<UIWindow>(UIInfo::UIToastWindow);
        // The placeholder makes a missing toast fail the text comparison with a readable message
        // instead of dereferencing null.
        return toast != nullptr
                   ? toast->WindowObject()->Find("Normal/Text")->GetComponent<host::Text>()->GetText()
                   : "<no toast>";
    }
    void Share(UIZoomWindow* window) {
        Frame();
        window->WindowObject()->Find("Bottom/ShareBtn")->GetComponent<host::Button>()->Press();
        Frame();
    }
    LogCapture m_Log;
};

TEST_F(UIZoomWindowTest, WithoutACurrentRoleTheCameraStillGoesFullScreenAndBackAndTheDragStaysPortrait) {
    CameraLog camera;
    UIZoomWindow* window = OpenZoom();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(camera.modes, std::vector<int>{2});
    EXPECT_TRUE(Constant::IsVerticalScreen);
    EXPECT_EQ(window->WindowObject()->Find("Top/Name1")->GetComponent<host::Text>()->GetText(), "");
    UI().CloseWindowInstance(window);
    Frame();
    // Mode 2 was requested on opening and mode 1 is added on closing; the log keeps both, in
    // order.
    EXPECT_EQ(camera.modes, (std::vector<int>{2, 1}));
    EXPECT_TRUE(Constant::IsVerticalScreen);
}

TEST_F(UIZoomWindowTest, ShareCopiesTheShareTextAndSaysWhetherItWorked) {
    std::vector<std::string> copied;
    // Captured by reference, so setting it later makes the already installed clipboard callback
    // fail.
    bool refuse = false;
    Host().Shell().SetClipboard([&](const std::string& text) -> host::Result<void> {
        if (refuse) {
            return host::Fail("no clipboard owner");
        }
        copied.push_back(text);
        return {};
    });
    UIZoomWindow* window = OpenZoom();
    Share(window);
    EXPECT_EQ(copied, std::vector<std::string>{"Come and play"});
    EXPECT_EQ(ToastText(), "Copied");
    // The first toast is closed so that the second check cannot read its text by mistake.
    UI().CloseWindow(UIInfo::UIToastWindow);
    Frame();

    refuse = true;
    Share(window);
    EXPECT_EQ(ToastText(), "No clipboard");
    // Stops the test when there is no warning, since back() on an empty list is undefined.
    ASSERT_FALSE(m_Log.Warnings().empty());
    EXPECT_NE(m_Log.Warnings().back().find("no clipboard owner"), std::string::npos);
}

} // namespace
} // namespace brumbix::test
