#pragma once

#include "host/scene/Handle.h"

#include <functional>
#include <string>

namespace brumbix {

namespace host {
class GameObject;
class Text;
class World;
} // namespace host

// What the test advert network shows while an advert plays: a full-screen sheet above every window with
// a "Test advert" title, a countdown and a close button. It is drawn headless too, so that a screenshot
// shows it. The network decides what the countdown's end and the close button mean.
class TestAdvertSheet final {
public:
    static constexpr int kSortingOrder = 32000;
    static constexpr const char* kObjectName = "TestAdvertSheet";
    static constexpr const char* kTitle = "Test advert";

    explicit TestAdvertSheet(host::World& world) : m_World(world) {}
    ~TestAdvertSheet();
    TestAdvertSheet(const TestAdvertSheet&) = delete;
    TestAdvertSheet& operator=(const TestAdvertSheet&) = delete;

    // Shows the sheet (again) with `seconds` on its countdown; onClose runs when the player presses close.
    void Show(bool rewarded, int seconds, std::function<void()> onClose);
    // The countdown's text for the seconds left.
    void SetSecondsLeft(int seconds);
    void Hide();
    bool IsShown() const;

private:
    void Build();

    host::World& m_World;
    host::Handle<host::GameObject> m_Sheet;
    host::Handle<host::Text> m_Countdown;
    bool m_Rewarded = false;
    std::function<void()> m_OnClose;
};

} // namespace brumbix
