/*
 * Carries the overlay window's geometry between the manager and the preferences store. Initialize
 * loads the kept values and hands them to the manager, OnUpdate writes back those that differ from
 * the m_Last values, and the tab's widgets work on the manager, not on the store. Initialize must
 * run before OnUpdate, or the comparisons start from zeros.
 */
#include "debug/GeneralSettingsWindow.h"

#include "debug/DebuggerManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/Console.h"
#include "host/HostServices.h"
#include "host/PreferencesStore.h"

#include <algorithm>
#include <imgui.h>

namespace brumbix {
namespace {

void Save(host::PreferencesStore& preferences, const char* key, float value, float& last) {
    // Writes only on a change. With no stored X, Initialize leaves last at the default 10, so
    // nothing is written until the window moves, say to 30.
    if (value != last) {
        last = value;
        preferences.SetFloat(key, value);
    }
}

// A row of "-", a slider and "+": the buttons step while held.
float SliderRow(const char* label, float value, float low, float high, float step, const char* format) {
    // The rows share the labels "-", "##slider" and "+"; the row's own label in the id stack keeps
    // them apart.
    ImGui::PushID(label);
    ImGui::TextUnformatted(label);
    ImGui::SameLine(60.0f);
    ImGui::PushButtonRepeat(true);
    if (ImGui::Button("-", ImVec2(30.0f, 0.0f))) {
        value -= step;
    }
    ImGui::SameLine();
    // Leaves 40 units for the "+" button and its gap, but keeps the slider at least 50 wide.
    ImGui::SetNextItemWidth(std::max(50.0f, ImGui::GetContentRegionAvail().x - 40.0f));
    ImGui::SliderFloat("##slider", &value, low, high, format);
    ImGui::SameLine();
    if (ImGui::Button("+", ImVec2(30.0f, 0.0f))) {
        value += step;
    }
    ImGui::PopButtonRepeat();
    ImGui::PopID();
    // std::clamp needs low <= high, which a small screen would break: at 110 pixels the width's
    // high is 90, below the low of 100, and the result is then 100. A value already out of range
    // is pulled in just by drawing the row.
    return std::clamp(value, low, std::max(low, high));
}

} // namespace

void GeneralSettingsWindow::Initialize(const std::vector<std::any>&) {
    DebuggerManager* manager = Manager();
    if (manager == nullptr) {
        host::ConsolePrint(host::ConsoleLevel::Error,
                           "You don't have a debugger component along with the game manager.");
        return;
    }
    const host::PreferencesStore& preferences = manager->Host().Preferences();
    const DebugRect defaults = DebuggerManager::DefaultWindowRect;
    m_LastWindowX = preferences.GetFloat(kXKey, defaults.x);
    m_LastWindowY = preferences.GetFloat(kYKey, defaults.y);
    m_LastWindowWidth = preferences.GetFloat(kWidthKey, defaults.width);
    m_LastWindowHeight = preferences.GetFloat(kHeightKey, defaults.height);
    m_LastWindowScale = preferences.GetFloat(kScaleKey, manager->DefaultWindowScale());
    manager->SetWindowScale(m_LastWindowScale);
    // Also raises the manager's placing flag, so the loaded geometry is applied when the window is
    // first drawn.
    manager->SetWindowRect({m_LastWindowX, m_LastWindowY, m_LastWindowWidth, m_LastWindowHeight});
}

void GeneralSettingsWindow::OnUpdate(float, float) {
    DebuggerManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    // Called only while this tab is the selected one, ahead of the frame's drawing. A window moved
    // under another tab is therefore saved once this tab is selected again.
    host::PreferencesStore& preferences = manager->Host().Preferences();
    const DebugRect rect = manager->WindowRect();
    Save(preferences, kXKey, rect.x, m_LastWindowX);
    Save(preferences, kYKey, rect.y, m_LastWindowY);
    Save(preferences, kWidthKey, rect.width, m_LastWindowWidth);
    Save(preferences, kHeightKey, rect.height, m_LastWindowHeight);
    Save(preferences, kScaleKey, manager->WindowScale(), m_LastWindowScale);
}

void GeneralSettingsWindow::OnDrawScrollableWindow() {
    DebuggerManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    DrawLabel("<b>Window Settings</b>");
    ImGui::BeginChild("box", ImVec2(0.0f, 0.0f), true);
    ImGui::TextUnformatted("Position:");
    ImGui::SameLine(60.0f);
    ImGui::TextUnformatted("Drag window caption to move position.");
    const float screenWidth = static_cast<float>(manager->ScreenWidth());
    const float screenHeight = static_cast<float>(manager->ScreenHeight());
    DebugRect rect = manager->WindowRect();
    const float width = SliderRow("Width:", rect.width, 100.0f, screenWidth - 20.0f, 1.0f, "%.0f");
    const float height = SliderRow("Height:", rect.height, 100.0f, screenHeight - 20.0f, 1.0f, "%.0f");
    if (width != rect.width || height != rect.height) {
        rect.width = width;
        rect.height = height;
        manager->SetWindowRect(rect);
    }
    // A 400-pixel screen has a default scale of 0.412, so drawing this row raises it to 0.5. The
    // new scale takes effect with the next frame, as BeginFrame has already used the old one.
    const float scale = SliderRow("Scale:", manager->WindowScale(), 0.5f, 4.0f, 0.01f, "%.2f");
    if (scale != manager->WindowScale()) {
        manager->SetWindowScale(scale);
    }
    if (ImGui::Button("Reset Window Settings", ImVec2(0.0f, 30.0f))) {
        manager->SetWindowRect(DebuggerManager::DefaultWindowRect);
        manager->SetWindowScale(manager->DefaultWindowScale());
    }
    ImGui::EndChild();
}

} // namespace brumbix
