/*
 * Checks which addresses the system shell agrees to open, and what it remembers when it has no
 * window. The first test is a table of accepted and refused addresses; the second makes calls on
 * one shell and reads the kept values back.
 */
#include "host/shell/SystemShell.h"

#include <gtest/gtest.h>

namespace brumbix::host {
namespace {

TEST(SystemShellTest, OnlyAnAbsoluteHttpsAddressWithAHostIsOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme may be in capitals and a port may follow the host, but a port or path without a
    // host is refused. So are spaces, line breaks, backslashes and shell characters, even after a
    // valid host.
    const Case cases[] = {
        {"https://brumbix.example/privacy", true},
        {"HTTPS://brumbix.example", true},
        {"https://brumbix.example:8443/a?b=c#d", true},
        {"http://brumbix.example/privacy", false},
        {"401019", false},
        {"", false},
        {"https://", false},
        {"https:///privacy", false},
        {"https://:443/", false},
        {"https://brumbix.example/privacy policy", false},
        {"https://brumbix.example/\nrm", false},
        {"https://brumbix.example/$(reboot)`", false},
        {"https://brumbix.example/a\\b", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:help@brumbix.example", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemShell::IsOpenableUrl(c.url), c.openable) << c.url;
    }
}

// Without a window nothing reaches the system; what was asked is kept.
TEST(SystemShellTest, WithoutAWindowTheAddressAndTextAreKeptAndARefusalSaysWhy) {
    SystemShell shell;
    EXPECT_TRUE(shell.OpenUrl("https://brumbix.example/privacy"));
    EXPECT_EQ(shell.LastOpened(), "https://brumbix.example/privacy");
    const Result<void> refused = shell.OpenUrl("http://brumbix.example");
    // Fatal, because the next line reads an error that only a refused call has.
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("https"), std::string::npos);
    EXPECT_EQ(shell.LastOpened(), "https://brumbix.example/privacy") << "a refused address is not kept";
    EXPECT_TRUE(shell.SetClipboardText("Come and play"));
    EXPECT_EQ(shell.ClipboardText(), "Come and play");
}

} // namespace
} // namespace brumbix::host
