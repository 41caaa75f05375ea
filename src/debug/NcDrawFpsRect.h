#pragma once

#include "debug/DebugRect.h"
#include "debug/DebugText.h"

#include <functional>
#include <string>

namespace brumbix {

class DebuggerManager;

// The frame-rate box of the collapsed overlay: the frames a second, read every `frequency` seconds of
// game time, tinted green (30 and up), yellow (above 10) or red, with its label in the colour of the
// worst line in the console; a tap opens the full overlay, a drag moves it.
class NcDrawFpsRect {
public:
    static constexpr DebugColor kGreen{0, 255, 0, 255};
    static constexpr DebugColor kYellow{255, 235, 4, 255};
    static constexpr DebugColor kRed{255, 0, 0, 255};
    static constexpr DebugColor kWhite{255, 255, 255, 255};

    void SetManager(DebuggerManager* manager) { m_DebuggerManager = manager; }
    void SetOnClickCallback(std::function<void()> callback) { m_OnClickCallback = std::move(callback); }

    // Begins counting; the first reading is taken at once.
    void Start();
    // Counts a frame, and reads when a reading is due in game time.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Draws the box (in the overlay's GUI pass) with the console's counts and colours.
    void Draw(int warningCount, int errorCount, int fatalCount, DebugColor warningColor,
              DebugColor errorColor, DebugColor fatalColor);
    // The label's colour for those counts.
    void ChooseTextColor(int warningCount, int errorCount, int fatalCount, DebugColor warningColor,
                         DebugColor errorColor, DebugColor fatalColor);
    // The box on a screen of that size in GUI units.
    DebugRect BoxRect(float screenWidth, float screenHeight) const;

    const std::string& Reading() const { return sFPS; }
    DebugColor Color() const { return color; }
    DebugColor ButtonTextColor() const { return m_ButtonTextColor; }
    bool Started() const { return m_bUpdate; }

    float m_HorizontalOffsetRate = 0.75f;
    float m_VerticalOffsetRate = 0.05f;
    float m_DisplayWidth = 100.0f;
    float m_DisplayHeight = 80.0f;
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    int nbDecimal = 1;
    float m_Margin = 5.0f;
    float m_MarginTop = 18.0f;

private:
    void Read();

    float accum = 0.0f;
    int frames = 0;
    float m_SinceReading = 0.0f;
    DebugColor color = kWhite;
    std::string sFPS;
    bool m_bUpdate = false;
    DebuggerManager* m_DebuggerManager = nullptr;
    DebugColor m_ButtonTextColor = kWhite;
    std::function<void()> m_OnClickCallback;
    float m_DragDistance = 0.0f;
};

} // namespace brumbix
