/*
 * Tests how machine facts are derived: whether routing tables lead out of the machine, how a
 * language tag is put together, and which screen values apply before and after SetScreen. Routes
 * and tags go through static functions fed with fixed text, so their results do not depend on the
 * machine; only the last test reads the real one and therefore checks little more than that values
 * are present.
 */
#include "host/SystemInfo.h"

#include <gtest/gtest.h>

namespace brumbix::host {
namespace {

// The column titles that open Linux's IPv4 route table; the parser has to get past this line
// without taking it for a route.
constexpr const char* kV4Heading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// v4 and v6 hold the text of the two kernel route tables, and an empty string stands for a table
// without routes.
struct RouteCase {
    const char* name;
    std::string v4;
    std::string v6;
    bool reachable;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultRouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(DefaultRouteTest, FindsARouteOutOfTheMachine) {
    EXPECT_EQ(SystemInfo::HasDefaultRoute(GetParam().v4, GetParam().v6), GetParam().reachable);
}

// A default route has an all-zero destination with a zero mask or prefix length. Flags are
// hexadecimal bits: 1 is up, 2 is gateway, 200 is reject. So 0003 counts, 0002 is a route that is
// down, and 00000201 is up but refuses traffic. Loopback routes lead nowhere outside, and the fe80
// entry has prefix length 40, which is 64 bits, so it covers the local link alone.
INSTANTIATE_TEST_SUITE_P(
    Routes, DefaultRouteTest,
    ::testing::Values(
        RouteCase{"Nothing", "", "", false},
        RouteCase{"Ipv4Default",
                  std::string(kV4Heading) + "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
                  "", true},
        RouteCase{"Ipv4OnlyLocalNet",
                  std::string(kV4Heading) + "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
                  "", false},
        RouteCase{"Ipv4DefaultDown",
                  std::string(kV4Heading) + "eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n",
                  "", false},
        RouteCase{"Ipv4DefaultOnLoopback",
                  std::string(kV4Heading) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "",
                  false},
        RouteCase{"Ipv6Default", "",
                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                  "fe800000000000000000000000000001 00000400 00000001 00000000 00000003     eth0\n",
                  true},
        RouteCase{"Ipv6UnreachableOnLoopback", "",
                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                  "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n",
                  false},
        RouteCase{"Ipv6Rejected", "",
                  "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                  "00000000000000000000000000000000 ffffffff 00000001 00000000 00000201     eth0\n",
                  false},
        RouteCase{"Ipv6OnlyLinkLocal", "",
                  "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
                  "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n",
                  false}));

TEST(SystemInfoTest, LanguageTagJoinsLanguageAndCountry) {
    EXPECT_EQ(SystemInfo::LanguageTag("en", "US"), "en-US");
    EXPECT_EQ(SystemInfo::LanguageTag("zh", "CN"), "zh-CN");
    EXPECT_EQ(SystemInfo::LanguageTag("fr", ""), "fr");
    // "C" is the locale for no particular language, so it gives no tag; nor does a country without
    // a language.
    EXPECT_EQ(SystemInfo::LanguageTag("C", ""), "");
    EXPECT_EQ(SystemInfo::LanguageTag("", "US"), "");
}

TEST(SystemInfoTest, ReadsTheMachinesFacts) {
    SystemInfo info;
    EXPECT_FALSE(info.DeviceName().empty());
    EXPECT_FALSE(info.DeviceModel().empty());
    EXPECT_NE(info.OperatingSystem().find("Linux"), std::string::npos) << info.OperatingSystem();
    EXPECT_GT(info.SystemMemoryMegabytes(), 0);
    EXPECT_FALSE(info.SystemLanguage().empty());
    // Taken before SetScreen, so it shows the size assumed without a window.
    const SafeArea safe = info.ScreenSafeArea();
    EXPECT_EQ(safe.width, SystemInfo::kHeadlessWidth);
    EXPECT_EQ(safe.height, SystemInfo::kHeadlessHeight);
    // A density of 0 stands for unknown and must give the default instead, while the size is taken
    // as passed.
    info.SetScreen(1080, 1920, 0.0f);
    EXPECT_EQ(info.ScreenSafeArea().height, 1920);
    EXPECT_EQ(info.ScreenDpi(), SystemInfo::kDefaultDpi);
}

} // namespace
} // namespace brumbix::host
