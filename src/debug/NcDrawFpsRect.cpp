/*
 * Averages the frame rate over an interval and shows it in a small box that can be dragged and
 * clicked. Start sets m_bUpdate, and while that flag is false Update and Draw return at once.
 * Update gathers rates and calls Read, which turns them into the text and colour that Draw uses.
 * Draw needs an open ImGui frame.
 */
#include "debug/NcDrawFpsRect.h"

#include "debug/DebuggerManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <imgui.h>

namespace brumbix {

void NcDrawFpsRect::Start() {
    m_bUpdate = true;
    m_SinceReading = 0.0f;
    // Gives the label a text and a colour before the first interval has passed.
    Read();
}

void NcDrawFpsRect::Update(float deltaTime, float unscaledDeltaTime) {
    if (!m_bUpdate) {
        return;
    }
    // The unscaled rate: a paused game (time scale 0) would otherwise add 0 / 0.
    if (unscaledDeltaTime > 0.0f) {
        // The reading is the mean of the rates, not frames over time: frames of 0.01 s and 0.04 s
        // give (100 + 25) / 2 = 62.5, not 40.
        accum += 1.0f / unscaledDeltaTime;
        ++frames;
    }
    // Readings come in game time: while the game is paused the last one stays.
    m_SinceReading += deltaTime;
    if (m_SinceReading >= frequency) {
        // Time past the interval is dropped, not carried over.
        m_SinceReading = 0.0f;
        Read();
    }
}

void NcDrawFpsRect::Read() {
    // No frame counted yet (the first reading): 0 rather than 0 / 0.
    const float reading = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    // The clamp keeps the precision valid, as fmt throws on a negative one.
    sFPS = fmt::format("{:.{}f}", reading, std::clamp(nbDecimal, 0, 10));
    // Exactly 30 is green and exactly 10 is red.
    color = reading >= 30.0f ? kGreen : reading > 10.0f ? kYellow : kRed;
    accum = 0.0f;
    frames = 0;
}

void NcDrawFpsRect::ChooseTextColor(int warningCount, int errorCount, int fatalCount, DebugColor warningColor,
                                    DebugColor errorColor, DebugColor fatalColor) {
    // The gravest kind present wins, whatever the counts.
    if (fatalCount > 0) {
        m_ButtonTextColor = fatalColor;
    } else if (errorCount > 0) {
        m_ButtonTextColor = errorColor;
    } else if (warningCount > 0) {
        m_ButtonTextColor = warningColor;
    } else {
        // A cleared console shows the label plain again.
        m_ButtonTextColor = kWhite;
    }
}

DebugRect NcDrawFpsRect::BoxRect(float screenWidth, float screenHeight) const {
    // The horizontal rate places the box's centre, the vertical one its top edge: rate 0.5, screen
    // 1000 and width 100 give x = 450.
    return {screenWidth * m_HorizontalOffsetRate - m_DisplayWidth * 0.5f, screenHeight * m_VerticalOffsetRate,
            m_DisplayWidth, m_DisplayHeight};
}

void NcDrawFpsRect::Draw(int warningCount, int errorCount, int fatalCount, DebugColor warningColor,
                         DebugColor errorColor, DebugColor fatalColor) {
    if (!m_bUpdate) {
        return;
    }
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const DebugRect box = BoxRect(screen.x, screen.y);
    ChooseTextColor(warningCount, errorCount, fatalCount, warningColor, errorColor, fatalColor);
    const DebugColor tint = updateColor ? color : kWhite;
    // Set anew at each draw, so only the rates move the box.
    ImGui::SetNextWindowPos(ImVec2(box.x, box.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(box.width, box.height), ImGuiCond_Always);
    ImGui::PushStyleColor(ImGuiCol_TitleBg, IM_COL32(tint.r / 2, tint.g / 2, tint.b / 2, 230));
    ImGui::PushStyleColor(ImGuiCol_TitleBgActive, IM_COL32(tint.r / 2, tint.g / 2, tint.b / 2, 230));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(tint.r / 4, tint.g / 4, tint.b / 4, 220));
    ImGui::Begin("DEBUGGER##fps", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar |
                     ImGuiWindowFlags_NoMove);
    ImGui::SetCursorPos(ImVec2(m_Margin, m_MarginTop + m_Margin));
    const std::string label = "FPS " + sFPS;
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(m_ButtonTextColor.r, m_ButtonTextColor.g,
                                                  m_ButtonTextColor.b, m_ButtonTextColor.a));
    const ImVec2 size(m_DisplayWidth - 2.0f * m_Margin, m_DisplayHeight - m_Margin - m_MarginTop - m_Margin);
    const bool clicked = ImGui::Button((label + "##fps").c_str(), size);
    ImGui::PopStyleColor();
    // The box follows a drag that starts anywhere on it; a drag is no tap.
    if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left) && allowDrag) {
        const ImVec2 delta = ImGui::GetIO().MouseDelta;
        m_DragDistance += std::fabs(delta.x) + std::fabs(delta.y);
        // Kept as a share of the screen; the max avoids dividing by zero.
        m_HorizontalOffsetRate += delta.x / std::max(1.0f, screen.x);
        m_VerticalOffsetRate += delta.y / std::max(1.0f, screen.y);
    }
    // Must come before the reset below: a button reports its click on release, when it is no
    // longer active.
    if (clicked && m_DragDistance < 5.0f && m_OnClickCallback) {
        m_OnClickCallback();
    }
    if (!ImGui::IsItemActive()) {
        m_DragDistance = 0.0f;
    }
    ImGui::End();
    // Matches the three colours pushed before Begin.
    ImGui::PopStyleColor(3);
}

} // namespace brumbix
