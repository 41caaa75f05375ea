#pragma once

#include "debug/ConsoleWindow.h"
#include "debug/DebugRect.h"
#include "debug/DebuggerWindowGroup.h"
#include "debug/ImGuiLayer.h"
#include "debug/NcDrawFpsRect.h"
#include "host/Result.h"
#include "host/scene/Component.h"
#include "host/ui/UiOverlay.h"

#include <memory>
#include <string>
#include <vector>

namespace brumbix {

namespace host {
class HostServices;
}

// The developer overlay: a frame-rate box that opens a draggable window of tabs (console, facts,
// memory, its own settings). It sits on the game manager's object and works only when the run asked
// for it (AppSettings::debugOverlay, from --debug-overlay); otherwise it switches itself off when
// created and registers, hears and draws nothing. Switched on, it draws over every widget and takes
// the pointer input that lands on its windows.
class DebuggerManager final : public host::CopyableComponent<DebuggerManager>, public host::UiOverlay {
public:
    static constexpr DebugRect DefaultWindowRect{10.0f, 10.0f, 600.0f, 1024.0f};

    DebuggerManager();
    DebuggerManager(const DebuggerManager& other);
    ~DebuggerManager() override;

    // Registers a window at a path of tabs and initialises it with the arguments.
    [[nodiscard]] host::Result<void> RegisterDebuggerWindow(const std::string& path, IDebuggerWindow* window,
                                                            const std::vector<std::any>& args = {});
    [[nodiscard]] host::Result<IDebuggerWindow*> GetDebuggerWindow(const std::string& path) const;

    bool ActiveWindow() const { return m_ActiveWindow; }
    IDebuggerWindowGroup& DebuggerWindowRoot() { return *m_DebuggerWindowRoot; }
    bool ShowFullWindow() const { return m_ShowFullWindow; }
    void OnClickFpsButton() { m_ShowFullWindow = true; }

    DebugRect WindowRect() const { return m_WindowRect; }
    void SetWindowRect(DebugRect rect);
    float WindowScale() const { return m_WindowScale; }
    void SetWindowScale(float scale) { m_WindowScale = scale; }
    // Screen pixels wide / 600 x 0.618.
    float DefaultWindowScale() const;

    host::HostServices& Host() const;
    ImGuiLayer& Gui() { return *m_Gui; }
    ConsoleWindow& Console() { return m_ConsoleWindow; }
    NcDrawFpsRect& Fps() { return m_Fps; }
    int ScreenWidth() const;
    int ScreenHeight() const;

    bool OnPointer(int id, host::OverlayPointer phase, host::Vector2 screenPoint) override;
    void DrawOverlay(SDL_Renderer& renderer, int width, int height, bool lasting) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Where the GUI library takes the pointer to be when there is none.
    static constexpr float kNoPointer = 3.402823466e+38f;

    void MakeWindows();
    void GuiPass();
    void DrawWindow();
    void DrawDebuggerWindowGroup(IDebuggerWindowGroup& group, bool root);
    void DrawFps();

    bool m_ActiveWindow = true;
    DebugRect m_WindowRect = DefaultWindowRect;
    bool m_PlaceWindow = true;
    float m_WindowScale = 1.0f;
    std::unique_ptr<DebuggerWindowGroup> m_DebuggerWindowRoot;
    bool m_ShowFullWindow = false;
    bool m_Started = false;

    ConsoleWindow m_ConsoleWindow;
    std::vector<std::pair<std::string, std::unique_ptr<IDebuggerWindow>>> m_Windows;
    NcDrawFpsRect m_Fps;
    std::unique_ptr<ImGuiLayer> m_Gui;

    // The pointer as the overlay last heard it, in GUI units from the top-left corner.
    float m_PointerX = -kNoPointer;
    float m_PointerY = -kNoPointer;
    int m_CapturedId = -1;
    bool m_Down = false;
    bool m_DownFresh = false;
    bool m_UpPending = false;
    // Where the overlay drew last, in GUI units: what a press must land on to be the overlay's.
    DebugRect m_HitRect;
};

} // namespace brumbix
