#pragma once

#include "debug/ScrollableDebuggerWindowBase.h"

namespace brumbix {

// The overlay's own settings: the size and scale of its window, kept with its position in the
// preferences store ("Debugger.Window.*") and written while this tab is shown.
class GeneralSettingsWindow final : public ScrollableDebuggerWindowBase {
public:
    static constexpr const char* kXKey = "Debugger.Window.X";
    static constexpr const char* kYKey = "Debugger.Window.Y";
    static constexpr const char* kWidthKey = "Debugger.Window.Width";
    static constexpr const char* kHeightKey = "Debugger.Window.Height";
    static constexpr const char* kScaleKey = "Debugger.Window.Scale";

    // Reads the kept geometry into the manager's window; fails without a manager.
    void Initialize(const std::vector<std::any>& args) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // What the last read or write left, for the next comparison.
    float LastWindowX() const { return m_LastWindowX; }
    float LastWindowScale() const { return m_LastWindowScale; }

protected:
    void OnDrawScrollableWindow() override;

private:
    float m_LastWindowX = 0.0f;
    float m_LastWindowY = 0.0f;
    float m_LastWindowWidth = 0.0f;
    float m_LastWindowHeight = 0.0f;
    float m_LastWindowScale = 0.0f;
};

} // namespace brumbix
