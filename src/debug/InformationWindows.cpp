/*
 * Gathers facts about the machine, the app and its host services as rows of text and draws them in
 * debugger windows. A draw calls Rows, which has the window's own Collect fill a fresh vector, and
 * then prints the rows in order, so nothing is cached between draws. The facts come from the host
 * services reached through Manager(), from SDL and from /proc, and the rest are fixed texts.
 * Collect functions use Manager() without testing it, so they must be reached through Rows, which
 * does. The InfoText functions and the small helpers keep the formatting the same across windows.
 */
#include "debug/InformationWindows.h"

#include "debug/DebuggerManager.h"
#include "host/AppSettings.h"
#include "host/FrameTime.h"
#include "host/HostServices.h"
#include "host/PreferencesStore.h"
#include "host/SystemInfo.h"
#include "host/scene/World.h"
#include "host/ui/InputDispatcher.h"
#include "host/ui/UiSystem.h"

#include <SDL.h>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <imgui.h>

namespace brumbix {
namespace {

// The key under which the preferences hold the install's id; this code reads it and does not
// create it.
constexpr std::string_view kDeviceIdKey = "Platform.DeviceUniqueId";

// A field of /proc/cpuinfo or /proc/self/status ("name : value"), empty when absent.
std::string ProcField(const char* file, std::string_view name) {
    // A file that cannot be opened leaves the stream failed, so the loop ends at once and the
    // result is the same empty text as for an absent field.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // This is a prefix test and the first matching line with a colon wins. On a machine with
        // several cores that is the first core's entry, and a short name such as "model" would
        // also match "model name", so pass enough of the name to tell fields apart.
        if (line.starts_with(name)) {
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                // Skips the blanks after the colon and keeps the rest of the line, unit included:
                // "VmRSS:   5120 kB" gives "5120 kB". A field with nothing after its colon gives
                // an empty text, as substr must not be called with npos.
                const std::size_t start = line.find_first_not_of(" \t", colon + 1);
                return start == std::string::npos ? std::string() : line.substr(start);
            }
        }
    }
    return {};
}

// Kilobytes of a /proc/self/status field as megabytes with three decimals.
std::string StatusMegabytes(std::string_view field) {
    const std::string text = ProcField("/proc/self/status", field);
    // atof stops at the first character that is no part of a number, so the "kB" suffix does no
    // harm: "5120 kB" is read as 5120 and shown as "5.000 MB". An absent field shows as "0.000
    // MB".
    const double kb = text.empty() ? 0.0 : std::atof(text.c_str());
    return fmt::format("{:.3f} MB", kb / 1024.0);
}

std::string Number(double value) {
    // Prints the shortest digits that give the same double back, with no fixed number of decimals.
    // A float passed in is widened first and can show a long tail: 0.1f prints as
    // 0.10000000149011612.
    return fmt::format("{}", value);
}

std::string Padded(std::string_view name) {
    std::string title(name);
    // Pads to 23 characters so that the colons line up in a fixed-width font. The max keeps resize
    // from cutting a longer name: "deviceType" gets 13 spaces, while a name of 30 characters stays
    // whole.
    title.resize(std::max<std::size_t>(23, title.size()), ' ');
    return title + ": ";
}

bool VideoUp() {
    // SDL's display and cursor queries need the video subsystem, so the screen window asks this
    // before making them.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

namespace InfoText {

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string Vec2(float x, float y) {
    return fmt::format("({:.1f}, {:.1f})", x, y);
}

std::string Vec3(float x, float y, float z) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", x, y, z);
}

std::string Battery(float level) {
    if (level < 0.0f) {
        return "Unavailable";
    }
    // The level was made by dividing a whole percentage by 100, and rounding recovers that whole
    // number even when the float product lands just below it; a plain cast would cut it down by
    // one.
    return fmt::format("{}%", static_cast<int>(std::lround(level * 100.0f)));
}

std::string SleepTimeout(int timeout) {
    // The screen window passes only -1 or -2, chosen from the setting that keeps the screen awake.
    if (timeout == -1) {
        return "Never Sleep";
    }
    if (timeout == -2) {
        return "System Setting";
    }
    return std::to_string(timeout);
}

std::string TimeScale(float scale) {
    // The test for zero comes first, since 0 is also below 1 and would otherwise read as "Slower".
    // Negative scales count as "Pause" too. A scale of 0.5 gives "0.5 [Slower]", and exactly 1
    // falls through to "Normal".
    const char* word = scale <= 0.0f ? "Pause" : scale < 1.0f ? "Slower" : scale > 1.0f ? "Faster" : "Normal";
    return fmt::format("{} [{}]", scale, word);
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        // The separator goes in only once there is text before it, so "a" and "b" give "a; b" with
        // none at either end, and an empty list gives an empty text. Empty items at the front add
        // no separator.
        if (!out.empty()) {
            out += "; ";
        }
        out += item;
    }
    return out;
}

} // namespace InfoText

std::vector<InfoRow> InformationWindowBase::Rows() const {
    std::vector<InfoRow> rows;
    // Without a manager there is no host to ask, so the window shows no rows. This test is what
    // lets the Collect functions call Manager()->Host() directly.
    if (Manager() != nullptr) {
        Collect(rows);
    }
    return rows;
}

void InformationWindowBase::OnDrawScrollableWindow() {
    DrawLabel(Heading());
    // From here to the end exactly one child region is open. ImGui wants an EndChild for each
    // BeginChild whatever BeginChild returns, so its result is not tested.
    ImGui::BeginChild("box", ImVec2(0.0f, 0.0f), true);
    // The buttons are drawn inside the first box, above the rows, and their results are ignored.
    if (HasSensorButtons()) {
        ImGui::Button("Enable", ImVec2(0.0f, 30.0f));
        ImGui::SameLine();
        ImGui::Button("Disable", ImVec2(0.0f, 30.0f));
    }
    for (const InfoRow& row : Rows()) {
        // A heading row closes the open box, prints its title between the boxes and opens the next
        // one; its value is not shown. The title is also the ImGui id of the new box, so headings
        // within one window must differ from each other and from "box", or two sections would
        // share one child.
        if (row.heading) {
            ImGui::EndChild();
            DrawLabel(row.title);
            ImGui::BeginChild(row.title.c_str(), ImVec2(0.0f, 0.0f), true);
            continue;
        }
        DrawItem(row.title, row.value);
    }
    ImGui::EndChild();
}

// Lists the machine's facts twice: first in a padded block with starred section names, then as
// plain rows. The starred names are ordinary rows with an empty value, not heading rows, so the
// whole list stays in one box.
void SystemInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    host::HostServices& host = Manager()->Host();
    const host::SystemInfo& system = host.System();
    const std::string cpu = ProcField("/proc/cpuinfo", "model name");
    const std::string mhz = ProcField("/proc/cpuinfo", "cpu MHz");
    // The fraction is cut off, so "2893.437" becomes 2893. Where /proc/cpuinfo has no "cpu MHz"
    // line the frequency is 0.
    const int frequency = mhz.empty() ? 0 : static_cast<int>(std::atof(mhz.c_str()));
    const int cores = SDL_GetCPUCount();
    int seconds = 0;
    // SDL reports -1 for a charge it cannot tell, and the start value is the same, so a negative
    // percent means unknown all the way down to the battery row.
    int percent = -1;
    const SDL_PowerState power = SDL_GetPowerInfo(&seconds, &percent);
    // States not named here, among them SDL's own unknown state, end in "Unknown".
    const char* powerName = power == SDL_POWERSTATE_ON_BATTERY   ? "Discharging"
                            : power == SDL_POWERSTATE_CHARGING   ? "Charging"
                            : power == SDL_POWERSTATE_CHARGED    ? "Full"
                            : power == SDL_POWERSTATE_NO_BATTERY ? "NotCharging"
                                                                 : "Unknown";
    const std::string resolution =
        std::to_string(system.ScreenWidth()) + " * " + std::to_string(system.ScreenHeight());
    rows.push_back({Padded("*******Device*******"), ""});
    rows.push_back({Padded("deviceType"), "Desktop"});
    rows.push_back({Padded("deviceModel"), system.DeviceModel()});
    rows.push_back({Padded("deviceName"), system.DeviceName()});
    rows.push_back({Padded("operatingSystem"), system.OperatingSystem()});
    rows.push_back({Padded("*******CPU*******"), ""});
    rows.push_back({Padded("processorType"), cpu});
    rows.push_back({Padded("processorFrequency"), std::to_string(frequency)});
    rows.push_back({Padded("processorCount"), std::to_string(cores)});
    rows.push_back({Padded("*******MEM*******"), ""});
    rows.push_back({Padded("systemMemorySize"), std::to_string(system.SystemMemoryMegabytes())});
    rows.push_back({Padded("*******GPU*******"), ""});
    rows.push_back({Padded("graphicsDeviceName"), system.GraphicsDeviceName()});
    // The graphics rows with an empty text or "0" are fixed; only the device name is asked from
    // the host.
    rows.push_back({Padded("graphicsDeviceVendor"), ""});
    rows.push_back({Padded("graphicsDeviceVendorID"), "0"});
    rows.push_back({Padded("graphicsDeviceVersion"), ""});
    rows.push_back({Padded("graphicsMemorySize"), "0"});
    rows.push_back({Padded("graphicsShaderLevel"), "0"});
    rows.push_back({Padded("maxTextureSize"), "0"});
    rows.push_back({Padded("*******SCREEN*******"), ""});
    rows.push_back({Padded("ScreenResolution"), resolution});
    // The id of this install that the platform reports, never the machine's.
    rows.push_back({"Device Unique ID:", host.Preferences().GetString(kDeviceIdKey)});
    rows.push_back({"Device Name:", system.DeviceName()});
    rows.push_back({"Device Type:", "Desktop"});
    rows.push_back({"Device Model:", system.DeviceModel()});
    rows.push_back({"Processor Type:", cpu});
    rows.push_back({"Processor Count:", std::to_string(cores)});
    rows.push_back({"Processor Frequency:", fmt::format("{0} MHz", frequency)});
    rows.push_back({"Memory Size:", fmt::format("{0} MB", system.SystemMemoryMegabytes())});
    rows.push_back({"Operating System Family:", "Linux"});
    rows.push_back({"Operating System:", system.OperatingSystem()});
    rows.push_back({"Battery Status:", powerName});
    rows.push_back(
        {"Battery Level:", InfoText::Battery(percent < 0 ? -1.0f : static_cast<float>(percent) / 100.0f)});
    // Tells whether SDL's audio subsystem is initialised in this process, not whether the machine
    // has a sound device.
    rows.push_back({"Supports Audio:", InfoText::Bool(SDL_WasInit(SDL_INIT_AUDIO) != 0)});
    rows.push_back({"Supports Location Service:", InfoText::Bool(false)});
    rows.push_back({"Supports Accelerometer:", InfoText::Bool(false)});
    rows.push_back({"Supports Gyroscope:", InfoText::Bool(false)});
    rows.push_back({"Supports Vibration:", InfoText::Bool(false)});
}

void EnvironmentInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    host::HostServices& host = Manager()->Host();
    SDL_version sdl{};
    // Gives the version of the SDL library in use at run time, which with a shared library can
    // differ from the headers this was compiled against.
    SDL_GetVersion(&sdl);
    rows.push_back({"Product Name:", "Brumbix"});
    rows.push_back({"Company Name:", ""});
    rows.push_back({"Game Identifier:", ""});
    rows.push_back({"Application Version:", BRUMBIX_VERSION});
    rows.push_back({"Hostkit Version:", fmt::format("SDL {}.{}.{}", sdl.major, sdl.minor, sdl.patch)});
    rows.push_back({"Platform:", SDL_GetPlatform()});
    rows.push_back({"System Language:", host.System().SystemLanguage()});
    rows.push_back({"Cloud Project Id:", ""});
    rows.push_back({"Build Guid:", ""});
    rows.push_back({"Target Frame Rate:", std::to_string(host.Settings().targetFrameRate)});
    // The host only answers reachable or not, so any working connection is shown with the local
    // network text, whatever its kind.
    rows.push_back({"Internet Reachability:",
                    host.System().IsNetworkReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable"});
    rows.push_back({"Background Loading Priority:", "Normal"});
    // A fixed text, as are the focus and platform kind rows below; do not read them as live state.
    rows.push_back({"Is Playing:", InfoText::Bool(true)});
    rows.push_back({"Run In Background:", InfoText::Bool(host.Settings().runInBackground)});
    rows.push_back({"Install Name:", ""});
    rows.push_back({"Install Mode:", ""});
    rows.push_back({"Sandbox Type:", ""});
    rows.push_back({"Is Mobile Platform:", InfoText::Bool(false)});
    rows.push_back({"Is Console Platform:", InfoText::Bool(false)});
    rows.push_back({"Is Editor:", InfoText::Bool(false)});
    rows.push_back({"Is Focused:", InfoText::Bool(true)});
}

void ScreenInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    host::HostServices& host = Manager()->Host();
    const host::SystemInfo& system = host.System();
    SDL_DisplayMode mode{};
    // The && keeps SDL from being asked while video is down. If the query is not made or fails,
    // haveMode is false and the refresh rate is shown as 0.
    const bool haveMode = VideoUp() && SDL_GetCurrentDisplayMode(0, &mode) == 0;
    // Shared by the current resolution and the list of modes so that both read alike, for example
    // "1920 x 1080 @ 60Hz".
    const auto resolution = [](int w, int h, int hz) { return fmt::format("{0} x {1} @ {2}Hz", w, h, hz); };
    std::vector<std::string> modes;
    if (VideoUp()) {
        // SDL returns a negative number when it cannot count the modes, and then the loop does not
        // run. Only display 0 is listed, and a mode that cannot be read is left out while the
        // others stay.
        for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
            SDL_DisplayMode each{};
            if (SDL_GetDisplayMode(0, i, &each) == 0) {
                modes.push_back(resolution(each.w, each.h, each.refresh_rate));
            }
        }
    }
    // The size comes from the host and the refresh rate from the current mode of display 0, so the
    // two need not describe the same SDL mode.
    rows.push_back({"Current Resolution", resolution(system.ScreenWidth(), system.ScreenHeight(),
                                                     haveMode ? mode.refresh_rate : 0)});
    rows.push_back({"Screen DPI", fmt::format("{:.2f}", system.ScreenDpi())});
    // A square screen counts as portrait, because equal sides pass the >= test.
    rows.push_back(
        {"Screen Orientation", system.ScreenHeight() >= system.ScreenWidth() ? "Portrait" : "Landscape"});
    rows.push_back({"Is Full Screen", InfoText::Bool(host.Settings().fullScreen)});
    rows.push_back({"Sleep Timeout", InfoText::SleepTimeout(host.Settings().screenNeverSleeps ? -1 : -2)});
    // SDL_QUERY asks for the cursor's state without changing it. While video is down the row says
    // False.
    rows.push_back({"Cursor Visible", InfoText::Bool(VideoUp() && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE)});
    rows.push_back({"Cursor Lock State", "None"});
    rows.push_back({"Auto Landscape Left", InfoText::Bool(false)});
    rows.push_back({"Auto Landscape Right", InfoText::Bool(false)});
    rows.push_back({"Auto Portrait", InfoText::Bool(false)});
    rows.push_back({"Auto Portrait Upside Down", InfoText::Bool(false)});
    rows.push_back({"Support Resolutions", InfoText::Join(modes)});
}

void GraphicsInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    const host::SystemInfo& system = Manager()->Host().System();
    rows.push_back({"Device ID:", "0"});
    rows.push_back({"Device Name:", system.GraphicsDeviceName()});
    rows.push_back({"Device Vendor ID:", "0"});
    rows.push_back({"Device Vendor:", ""});
    // An empty device name is taken to mean that there is no renderer, which shows as "Null".
    rows.push_back({"Device Type:", system.GraphicsDeviceName().empty() ? "Null" : "SDL_Renderer"});
    rows.push_back({"Device Version:", ""});
    rows.push_back({"Memory Size:", "0 MB"});
    rows.push_back({"Multi Threaded:", InfoText::Bool(false)});
    // The level holds major and minor as tens and units, so 45 would read "4.5"; the fixed 0 gives
    // "Shader Model 0.0".
    rows.push_back({"Shader Level:", fmt::format("Shader Model {0}.{1}", 0 / 10, 0 % 10)});
    // Rows with the same value are added from a list of titles, and the order of the list is the
    // order on screen.
    for (const char* title : {"NPOT Support:", "Max Texture Size:", "Max Cubemap Size:",
                              "Copy Texture Support:", "Supported Render Target Count:"}) {
        rows.push_back({title, "0"});
    }
    for (const char* title :
         {"Supports Sparse Textures:", "Supports 3D Textures:", "Supports 3D Render Textures:",
          "Supports 2D Array Textures:", "Supports Shadows:", "Supports Raw Shadow Depth Sampling:",
          "Supports Render To Cubemap:", "Supports Compute Shader:", "Supports Instancing:",
          "Supports Image Effects:", "Supports Cubemap Array Textures:", "Supports Motion Vectors:",
          "Graphics UV Starts At Top:", "Uses Reversed ZBuffer:"}) {
        rows.push_back({title, InfoText::Bool(false)});
    }
}

void InputSummaryInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    host::InputDispatcher& input = Manager()->Host().Ui().Input();
    host::Vector2 mouse;
    // Pointer 0 is written into mouse through the reference. The position has two coordinates, so
    // the third one in the row is a fixed 0.0: (640, 360) shows as "(640.0, 360.0, 0.0)".
    input.PointerPosition(0, mouse);
    rows.push_back({"Back Button Leaves App:", InfoText::Bool(false)});
    rows.push_back({"Device Orientation:", "Portrait"});
    rows.push_back({"Mouse Present:", InfoText::Bool(true)});
    rows.push_back({"Mouse Position:", InfoText::Vec3(mouse.x, mouse.y, 0.0f)});
    rows.push_back({"Mouse Scroll Delta:", InfoText::Vec2(0.0f, 0.0f)});
    rows.push_back({"Any Key:", InfoText::Bool(false)});
    rows.push_back({"Any Key Down:", InfoText::Bool(false)});
    rows.push_back({"Input String:", ""});
    rows.push_back({"IME Is Selected:", InfoText::Bool(false)});
    rows.push_back({"IME Composition Mode:", "Auto"});
    rows.push_back({"Compensate Sensors:", InfoText::Bool(true)});
    rows.push_back({"Composition Cursor Position:", InfoText::Vec2(0.0f, 0.0f)});
    rows.push_back({"Composition String:", ""});
}

void InputTouchInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    host::InputDispatcher& input = Manager()->Host().Ui().Input();
    // Indexed by the numeric value of a touch's phase, so the order must match that enum, and a
    // phase added there needs a name here or the lookup runs past the end.
    static constexpr std::array<const char*, 5> kPhases{"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::vector<std::string> touches;
    for (std::size_t i = 0; i < input.TouchCount(); ++i) {
        const host::Touch* touch = input.GetTouch(i);
        // One touch becomes position, delta, the position again, a fixed 0 and the phase name, for
        // example "(10.0, 20.0), (1.0, 0.0), (10.0, 20.0), 0, Moved".
        touches.push_back(fmt::format("{0}, {1}, {2}, {3}, {4}",
                                      InfoText::Vec2(touch->position.x, touch->position.y),
                                      InfoText::Vec2(touch->delta.x, touch->delta.y),
                                      InfoText::Vec2(touch->position.x, touch->position.y), 0,
                                      kPhases[static_cast<std::size_t>(touch->phase)]));
    }
    rows.push_back({"Touch Supported:", InfoText::Bool(false)});
    rows.push_back({"Touch Pressure Supported:", InfoText::Bool(false)});
    rows.push_back({"Stylus Touch Supported:", InfoText::Bool(false)});
    rows.push_back({"Simulate Mouse With Touches:", InfoText::Bool(true)});
    rows.push_back({"Multi Touch Enabled:", InfoText::Bool(true)});
    // Counts the texts just built rather than asking the dispatcher again, so the number agrees
    // with the list in the next row.
    rows.push_back({"Touch Count:", std::to_string(touches.size())});
    rows.push_back({"Touches:", InfoText::Join(touches)});
}

void InputLocationInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    // No sensor is read in this window or in the acceleration, gyroscope and compass windows
    // below: their rows are constants and do not touch the manager.
    rows.push_back({"Is Enabled By User:", InfoText::Bool(false)});
    rows.push_back({"Status:", "Stopped"});
    for (const char* title : {"Horizontal Accuracy:", "Vertical Accuracy:", "Longitude:", "Latitude:",
                              "Altitude:", "Timestamp:"}) {
        rows.push_back({title, "0"});
    }
}

void InputAccelerationInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    rows.push_back({"Acceleration:", InfoText::Vec3(0.0f, 0.0f, 0.0f)});
    rows.push_back({"Acceleration Event Count:", "0"});
    rows.push_back({"Acceleration Events:", ""});
}

void InputGyroscopeInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    rows.push_back({"Enabled:", InfoText::Bool(false)});
    rows.push_back({"Update Interval:", "0"});
    for (const char* title :
         {"Attitude:", "Gravity:", "Rotation Rate:", "Rotation Rate Unbiased:", "User Acceleration:"}) {
        rows.push_back({title, InfoText::Vec3(0.0f, 0.0f, 0.0f)});
    }
}

void InputCompassInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    rows.push_back({"Enabled:", InfoText::Bool(false)});
    rows.push_back({"Heading Accuracy:", "0"});
    rows.push_back({"Magnetic Heading:", "0"});
    rows.push_back({"Raw Vector:", InfoText::Vec3(0.0f, 0.0f, 0.0f)});
    rows.push_back({"Timestamp:", "0"});
    rows.push_back({"True Heading:", "0"});
}

void SceneInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    const host::World& world = Manager()->Host().SceneWorld();
    const std::size_t roots = world.RootObjects().size();
    rows.push_back({"Scene Count:", "1"});
    rows.push_back({"Scene Count In Build Settings:", "2"});
    // The scene is shown under the name of its first root object. The count is tested first
    // because front() on an empty list is undefined; an empty world gives an empty name.
    rows.push_back({"Active Scene Name:", roots > 0 ? world.RootObjects().front()->Name() : std::string()});
    rows.push_back({"Active Scene Path:", ""});
    rows.push_back({"Active Scene Build Index:", "0"});
    rows.push_back({"Active Scene Is Dirty:", InfoText::Bool(false)});
    rows.push_back({"Active Scene Is Loaded:", InfoText::Bool(true)});
    rows.push_back({"Active Scene Root Count:", std::to_string(roots)});
}

void PathInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    const host::Folders& folders = Manager()->Host().Paths();
    // The package folder serves for both the data path and the streaming assets path, so those two
    // rows agree.
    rows.push_back({"Data Path:", folders.package.string()});
    rows.push_back({"Persistent Data Path:", folders.writable.string()});
    rows.push_back({"Streaming Assets Path:", folders.package.string()});
    rows.push_back({"Temporary Cache Path:", folders.temporaryCache.string()});
}

void TimeInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    const host::FrameTime& time = Manager()->Host().Time();
    // Several titles share one source: the time since level load repeats Time, the fixed unscaled
    // time repeats the unscaled time, and the smooth delta is the plain delta without any
    // smoothing.
    rows.push_back({"Time Scale", InfoText::TimeScale(time.TimeScale())});
    rows.push_back({"Realtime Since Startup", Number(time.RealTimeSinceStartup())});
    rows.push_back({"Time Since Level Load", Number(time.Time())});
    rows.push_back({"Time", Number(time.Time())});
    rows.push_back({"Fixed Time", Number(time.FixedTime())});
    rows.push_back({"Unscaled Time", Number(time.UnscaledTime())});
    rows.push_back({"Fixed Unscaled Time", Number(time.UnscaledTime())});
    rows.push_back({"Delta Time", Number(time.DeltaTime())});
    rows.push_back({"Fixed Delta Time", Number(time.FixedDelta())});
    rows.push_back({"Unscaled Delta Time", Number(time.UnscaledDeltaTime())});
    rows.push_back({"Fixed Unscaled Delta Time", Number(time.FixedDelta())});
    rows.push_back({"Smooth Delta Time", Number(time.DeltaTime())});
    // A fixed limit for display, printed as 0.3333333333333333; it is not read from FrameTime, so
    // a change there will not show here.
    rows.push_back({"Maximum Delta Time", Number(1.0 / 3.0)});
    rows.push_back({"Maximum Particle Delta Time", Number(0.03)});
    rows.push_back({"Frame Count", std::to_string(time.FrameCount())});
    rows.push_back({"Rendered Frame Count", std::to_string(time.FrameCount())});
    rows.push_back({"Capture Frame Rate", "0"});
    rows.push_back({"In Fixed Time Step", InfoText::Bool(time.GetMode() == host::FrameTime::Mode::Fixed)});
}

void QualityInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    const host::AppSettings& settings = Manager()->Host().Settings();
    const std::string na = "N/A";
    rows.push_back({"Active Color Space:", "Gamma"});
    rows.push_back({"Desired Color Space:", "Gamma"});
    rows.push_back({"Max Queued Frames:", "2"});
    for (const char* title :
         {"Pixel Light Count:", "Master Texture Limit:", "Anisotropic Filtering:", "Anti Aliasing:",
          "Realtime Reflection Probes:", "Billboards Face Camera Position:"}) {
        rows.push_back({title, na});
    }
    // The third field makes this a heading row. With the one further down it splits the window
    // into three boxes, and the rows that follow belong to the section opened last.
    rows.push_back({"<b>Shadows Information</b>", "", true});
    for (const char* title :
         {"Shadow Resolution:", "Shadow Quality:", "Shadow Projection:", "Shadow Distance:",
          "Shadow Near Plane Offset:", "Shadow Cascades:", "Shadow Cascade 2 Split:"}) {
        rows.push_back({title, na});
    }
    rows.push_back({"Shadow Cascade 4 Split:", InfoText::Vec3(0.0f, 0.0f, 0.0f)});
    rows.push_back({"<b>Other Information</b>", "", true});
    // The setting is on or off, so the count is only ever "1" or "0".
    rows.push_back({"VSync Count:", settings.vSyncOn ? "1" : "0"});
    for (const char* title : {"LOD Bias:", "Maximum LOD Level:", "Particle Raycast Budget:"}) {
        rows.push_back({title, na});
    }
    rows.push_back({"Async Upload Time Slice:", "0 ms"});
    rows.push_back({"Async Upload Buffer Size:", "0 MB"});
    rows.push_back({"Soft Particles:", InfoText::Bool(false)});
    rows.push_back({"Soft Vegetation:", InfoText::Bool(false)});
}

void ProfilerInformationWindow::Collect(std::vector<InfoRow>& rows) const {
    rows.push_back({"Supported:", InfoText::Bool(false)});
    rows.push_back({"Enabled:", InfoText::Bool(false)});
    rows.push_back({"Enable Binary Log:", InfoText::Bool(false)});
    // Each StatusMegabytes call opens and reads /proc/self/status again, so the rows are separate
    // samples and may differ slightly from one another. RssAnon is the resident anonymous memory,
    // and it feeds both this row and the used heap row.
    rows.push_back({"C++ Used Size:", StatusMegabytes("RssAnon")});
    rows.push_back({"C++ Heap Size:", StatusMegabytes("VmData")});
    rows.push_back({"Used Heap Size:", StatusMegabytes("RssAnon")});
    rows.push_back({"Total Allocated Memory:", StatusMegabytes("VmRSS")});
    // VmSize is the whole virtual address space of the process, so it can be far larger than the
    // resident size in the row above.
    rows.push_back({"Total Reserved Memory:", StatusMegabytes("VmSize")});
    rows.push_back({"Total Unused Reserved Memory:", StatusMegabytes("VmSwap")});
    rows.push_back({"Temp Allocator Size:", "0.000 MB"});
}

} // namespace brumbix
