/*
 * Gathers facts about the machine from Linux system files, uname, gethostname and SDL, with a
 * fallback where a source yields nothing. The constructor reads the machine's facts once and keeps
 * them in members, while SetScreen replaces the screen values later. Reachability is not kept:
 * each call reads the kernel's route tables afresh and hands their text to HasDefaultRoute, which
 * touches no files itself.
 */
#include "host/SystemInfo.h"

#include "host/asset/ContentFiles.h"

#include <SDL.h>
#include <sstream>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace brumbix::host {
namespace {

constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;

// A failed read becomes an empty string, so callers handle a missing file and an empty one alike.
std::string ReadFile(const char* path) {
    Result<std::string> text = ReadInBlocks(path);
    return text ? std::move(text).value() : std::string();
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    return fields;
}

// Takes hexadecimal text for both address families: an all-zero destination passes whether it has
// 8 digits or 32. Flags "0003" pass, since the up bit is set and the reject bit clear; "00200200"
// fails on both bits.
bool IsDefaultRoute(const std::string& destination, const std::string& flags, const std::string& iface) {
    if (destination.find_first_not_of('0') != std::string::npos || iface == "lo") {
        return false;
    }
    const unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
    return (bits & kRouteUp) != 0 && (bits & kRouteReject) == 0;
}

std::string OsReleaseName() {
    std::istringstream in(ReadFile("/etc/os-release"));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            std::string value = line.substr(12);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

} // namespace

SystemInfo::SystemInfo() {
    char host[256] = {};
    // The last byte is held back from the call and stays zero, so the name is terminated even if
    // it was cut short.
    if (gethostname(host, sizeof host - 1) == 0) {
        m_DeviceName = host;
    }
    if (m_DeviceName.empty()) {
        m_DeviceName = "localhost";
    }

    const std::string vendor = Trim(ReadFile("/sys/class/dmi/id/sys_vendor"));
    const std::string product = Trim(ReadFile("/sys/class/dmi/id/product_name"));
    m_DeviceModel = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    if (m_DeviceModel.empty()) {
        m_DeviceModel = "PC";
    }

    utsname uts{};
    const std::string kernel = uname(&uts) == 0 ? std::string(uts.sysname) + " " + uts.release : "Linux";
    const std::string release = OsReleaseName();
    m_OperatingSystem = release.empty() ? kernel : release + " (" + kernel + ")";

    m_MemoryMegabytes = SDL_GetSystemRAM();

    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) {
            m_Language =
                LanguageTag(locales[0].language, locales[0].country != nullptr ? locales[0].country : "");
        }
        // The tag is already a string of its own here, so the locale list can be released.
        SDL_free(locales);
    }
    if (m_Language.empty()) {
        m_Language = "en";
    }
}

bool SystemInfo::IsSystemLanguageSimplifiedChinese() const {
    return m_Language == "zh" || m_Language == "zh-CN" || m_Language == "zh-SG";
}

void SystemInfo::SetScreen(int width, int height, float dpi) {
    m_ScreenWidth = width;
    m_ScreenHeight = height;
    // Zero, a negative number or NaN fails the comparison and gives the default.
    m_Dpi = dpi > 0.0f ? dpi : kDefaultDpi;
}

bool SystemInfo::IsNetworkReachable() const {
    return HasDefaultRoute(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route"));
}

bool SystemInfo::HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    // Iface Destination Gateway Flags ... Mask ..., after one heading line.
    std::istringstream v4{std::string(ipv4Routes)};
    std::string line;
    std::getline(v4, line);
    while (std::getline(v4, line)) {
        const auto f = Fields(line);
        if (f.size() >= 8 && f[7].find_first_not_of('0') == std::string::npos &&
            IsDefaultRoute(f[1], f[3], f[0])) {
            return true;
        }
    }
    // Destination, prefix length, source, source prefix, next hop, metric, use, references, flags, iface.
    std::istringstream v6{std::string(ipv6Routes)};
    // This table has no heading, so the first line is already a route.
    while (std::getline(v6, line)) {
        const auto f = Fields(line);
        // The prefix length is hexadecimal text; "00" accepts ::/0 and turns away ::/1, whose
        // destination is also all zeros.
        if (f.size() >= 10 && f[1] == "00" && IsDefaultRoute(f[0], f[8], f[9])) {
            return true;
        }
    }
    return false;
}

std::string SystemInfo::LanguageTag(std::string_view language, std::string_view country) {
    // The C locale names no language.
    if (language.empty() || language == "C" || language == "POSIX") {
        return {};
    }
    // Without a country the language stands alone, with no trailing dash: "en" and "" give "en".
    std::string tag(language);
    if (!country.empty()) {
        tag += '-';
        tag += country;
    }
    return tag;
}

} // namespace brumbix::host
