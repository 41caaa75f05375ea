#pragma once

#include <string>
#include <string_view>

namespace brumbix::host {

// The region of the screen free of notches and rounded corners, in pixels from the top left.
struct SafeArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Facts about the machine, as a phone's system would report them. The machine's own facts are read once;
// the screen is whatever the application last set (the window's size, or the headless canvas).
class SystemInfo {
public:
    static constexpr int kHeadlessWidth = 540;
    static constexpr int kHeadlessHeight = 960;
    static constexpr float kDefaultDpi = 96.0f;

    // Reads the machine's facts; the screen starts as the headless canvas.
    SystemInfo();

    const std::string& DeviceName() const { return m_DeviceName; }
    const std::string& DeviceModel() const { return m_DeviceModel; }
    const std::string& OperatingSystem() const { return m_OperatingSystem; }
    int SystemMemoryMegabytes() const { return m_MemoryMegabytes; }
    // BCP 47 form, e.g. "en-US", "zh-CN"; "en" when the system names none.
    const std::string& SystemLanguage() const { return m_Language; }
    bool IsSystemLanguageSimplifiedChinese() const;

    // The renderer's name once a window has one; empty headless.
    const std::string& GraphicsDeviceName() const { return m_GraphicsDeviceName; }
    void SetGraphicsDeviceName(std::string name) { m_GraphicsDeviceName = std::move(name); }

    int ScreenWidth() const { return m_ScreenWidth; }
    int ScreenHeight() const { return m_ScreenHeight; }
    float ScreenDpi() const { return m_Dpi; }
    SafeArea ScreenSafeArea() const { return {0, 0, m_ScreenWidth, m_ScreenHeight}; }
    void SetScreen(int width, int height, float dpi);

    // True when a default route leaves through an interface other than loopback (read at each call).
    bool IsNetworkReachable() const;

    // The reachability rule on the texts of /proc/net/route and /proc/net/ipv6_route.
    static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);
    // "en-US" from a language and a country code (either may be empty).
    static std::string LanguageTag(std::string_view language, std::string_view country);

private:
    std::string m_DeviceName;
    std::string m_DeviceModel;
    std::string m_OperatingSystem;
    std::string m_Language;
    std::string m_GraphicsDeviceName;
    int m_MemoryMegabytes = 0;
    int m_ScreenWidth = kHeadlessWidth;
    int m_ScreenHeight = kHeadlessHeight;
    float m_Dpi = kDefaultDpi;
};

} // namespace brumbix::host
