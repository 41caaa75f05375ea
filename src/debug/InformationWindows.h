#pragma once

#include "debug/ScrollableDebuggerWindowBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// One row of an information window; a heading row starts a new section.
struct InfoRow {
    std::string title;
    std::string value;
    bool heading = false;
};

// The texts the information windows share.
namespace InfoText {
std::string Bool(bool value);
std::string Vec2(float x, float y);
std::string Vec3(float x, float y, float z);
// "Unavailable" below 0, else the fraction as a whole percentage.
std::string Battery(float level);
// "Never Sleep" for -1, "System Setting" for -2, else the number.
std::string SleepTimeout(int timeout);
// The scale and "[Pause]", "[Slower]", "[Faster]" or "[Normal]".
std::string TimeScale(float scale);
std::string Join(const std::vector<std::string>& items);
} // namespace InfoText

// The family of windows of facts, read afresh at every draw: a bold heading and a box of rows.
class InformationWindowBase : public ScrollableDebuggerWindowBase {
public:
    // What the window shows now.
    std::vector<InfoRow> Rows() const;
    virtual std::string_view Heading() const = 0;

protected:
    virtual void Collect(std::vector<InfoRow>& rows) const = 0;
    // Windows of a sensor show Enable and Disable; this machine has none, so they change nothing.
    virtual bool HasSensorButtons() const { return false; }
    void OnDrawScrollableWindow() override;
};

#define BRUMBIX_INFORMATION_WINDOW(Name, Title, Buttons)                                                     \
    class Name final : public InformationWindowBase {                                                        \
    public:                                                                                                  \
        std::string_view Heading() const override { return Title; }                                          \
                                                                                                             \
    protected:                                                                                               \
        void Collect(std::vector<InfoRow>& rows) const override;                                             \
        bool HasSensorButtons() const override { return Buttons; }                                           \
    }

BRUMBIX_INFORMATION_WINDOW(SystemInformationWindow, "<b>System Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(EnvironmentInformationWindow, "<b>Environment Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(ScreenInformationWindow, "<b>Screen Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(GraphicsInformationWindow, "<b>Graphics Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(InputSummaryInformationWindow, "<b>Input Summary Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(InputTouchInformationWindow, "<b>Input Touch Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(InputLocationInformationWindow, "<b>Input Location Information</b>", true);
BRUMBIX_INFORMATION_WINDOW(InputAccelerationInformationWindow, "<b>Input Acceleration Information</b>",
                           false);
BRUMBIX_INFORMATION_WINDOW(InputGyroscopeInformationWindow, "<b>Input Gyroscope Information</b>", true);
BRUMBIX_INFORMATION_WINDOW(InputCompassInformationWindow, "<b>Input Compass Information</b>", true);
BRUMBIX_INFORMATION_WINDOW(SceneInformationWindow, "<b>Scene Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(PathInformationWindow, "<b>Path Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(TimeInformationWindow, "<b>Time Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(QualityInformationWindow, "<b>Rendering Information</b>", false);
BRUMBIX_INFORMATION_WINDOW(ProfilerInformationWindow, "<b>Profiler Information</b>", false);

#undef BRUMBIX_INFORMATION_WINDOW

} // namespace brumbix
