/*
 * Checks that the two dropdowns of the quality window turn each choice into an event carrying a
 * screen width or a bloom switch, and that they do so only while the window is open. Requests
 * collects both kinds of event. The single test makes its choices, closes the window, tries again
 * while it is closed, and then reopens it.
 */
#include "ui/windows/test/UIQualityTestWindow.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "game/state/event/ApplicationEvent.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "ui/windows/common/CommonWindowFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The two application events with their payloads as numbers.
class Requests {
public:
    Requests() {
        GameEntry::Event().Subscribe(ApplicationEvent::ScreenResolution,
                                     EventHandler::Of<&Requests::On>(this));
        GameEntry::Event().Subscribe(ApplicationEvent::CameraBloom, EventHandler::Of<&Requests::On>(this));
    }
    ~Requests() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;
    std::vector<int> widths;
    std::vector<bool> blooms;

private:
    void On(ObjectRef, const GameEventArgs& e) {
        // The handler serves both events and tells them apart by payload type, an int for a width
        // and a bool for bloom.
        if (const auto* width = dynamic_cast<const EventData<int>*>(&e)) {
            widths.push_back(width->Data);
        } else if (const auto* on = dynamic_cast<const EventData<bool>*>(&e)) {
            blooms.push_back(on->Data);
        }
    }
};

class UIQualityTestWindowTest : public CommonWindowFixture {
protected:
    UIQualityTestWindow* OpenQuality() {
        UI().OpenWindow(UIInfo::UIQualityTestWindow);
        Frame();
        return Window<UIQualityTestWindow>(UIInfo::UIQualityTestWindow);
    }
    static host::Dropdown* DropdownAt(UIWindow* window, const char* path) {
        return window->WindowObject()->Find(path)->GetComponent<host::Dropdown>();
    }
};

TEST_F(UIQualityTestWindowTest, EachChoiceAsksForItsWidthOrBloomOnlyWhileOpen) {
    Requests requests;
    UIQualityTestWindow* window = OpenQuality();
    ASSERT_NE(window, nullptr);
    host::Dropdown* quality = DropdownAt(window, "Panel/Quality");
    // An ASSERT, since the loop below uses the indexes 0 to 5.
    ASSERT_EQ(quality->Options().size(), 6u);
    // Indexes 1 to 5 stand for 640, 720, 840, 960 and 1080, and index 0 asks for a width of 0. It
    // comes last, so that choosing it is a change from another option.
    for (int index : {5, 1, 2, 3, 4, 0}) {
        quality->SetValue(index);
    }
    host::Dropdown* bloom = DropdownAt(window, "Panel/Bloom");
    bloom->SetValue(1);
    bloom->SetValue(0);
    Frame();
    EXPECT_EQ(requests.widths, (std::vector<int>{1080, 640, 720, 840, 960, 0}));
    // The bloom list is inverted: index 1 asks for false and index 0 for true.
    EXPECT_EQ(requests.blooms, (std::vector<bool>{false, true}));
    // An index past either end gives 0, the same width as the first option.
    EXPECT_EQ(UIQualityTestWindow::WidthOf(9), 0);
    EXPECT_EQ(UIQualityTestWindow::WidthOf(-1), 0);

    Frame();
    window->WindowObject()->Find("Panel/Close")->GetComponent<host::Button>()->Press();
    Frame();
    EXPECT_FALSE(UI().IsUIShow(UIInfo::UIQualityTestWindow));
    // The dropdown pointers from the first opening are used on through the close and the
    // reopening, so this relies on the window keeping its objects when it closes.
    quality->SetValue(3);
    bloom->SetValue(1);
    Frame();
    EXPECT_EQ(requests.widths.size(), 6u) << "no listener while closed";
    EXPECT_EQ(requests.blooms.size(), 2u);

    window = OpenQuality();
    quality->SetValue(1);
    Frame();
    EXPECT_EQ(requests.widths.back(), 640) << "listening again after a reopen";
    // Six from the first opening plus this one: neither the choice made while closed nor the
    // reopening itself added a request.
    EXPECT_EQ(requests.widths.size(), 7u);
}

} // namespace
} // namespace brumbix::test
