#pragma once

#include "host/Result.h"
#include "host/render/Letterbox.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace brumbix::host {

class HostServices;

// What the frame loop calls, each at its moment; any may be left empty. Per frame, in this order: the
// polled events (event, pause, focus), start (first frame only), update, componentUpdate, endOfFrame, the
// store's commit, render.
struct AppCallbacks {
    std::function<void()> awake;                 // once, before the first frame
    std::function<void()> start;                 // once, in the first frame, before its update
    std::function<void(const SDL_Event&)> event; // every event polled from the window, input included
    std::function<void()> update;                // the game's frame update
    std::function<void()> componentUpdate;       // scene objects' per-frame updates, tweens
    std::function<void()> endOfFrame;            // destruction at the end of the frame
    std::function<void(SDL_Renderer&)> render;   // draws over the cleared background (window only)
    std::function<bool()> ready;     // true once what render drew is worth showing (none: at once)
    std::function<void(bool)> pause; // true: window hidden or minimised; false: back again
    std::function<void(bool)> focus; // window focus gained (true) or lost (false)
    std::function<void()> quit;      // the run is ending (window closed, signal, quit asked)
    std::function<void()> disable;   // after quit, last of all
};

struct AppConfig {
    bool headless = false;
    std::int64_t frames = 0; // stop after this many frames; 0: no limit
    double seconds = 0.0;    // stop once this much unscaled frame time has passed; 0: no limit
    int windowWidth = 540;
    int windowHeight = 960;
};

// The window (or none, headless) and the frame loop. The window stays hidden until a frame is ready to
// show (or kShowWithin has passed), so that a player never sees it blank. The screen the game sees is the
// window's letterbox: the window itself, or the portrait middle of a wide one. Honours the host's
// AppSettings: target frame rate, run in background, vertical sync, screen never sleeps, quit requested.
// SIGINT and SIGTERM end the run cleanly at the end of the current frame. Make it before anything else starts
// SDL, so that SDL leaves those signals to it.
class Application {
public:
    static constexpr std::chrono::seconds kShowWithin{5};

    Application(HostServices& host, AppConfig config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the window; headless, nothing to open. False, with an Error line, when no window can be made.
    bool Init();
    // Runs frames until a limit, a quit request, a closed window or a signal; then quit, disable and a last
    // commit of the store. Returns the process exit code.
    int Run(const AppCallbacks& callbacks);
    // Ends the run after the current frame.
    void RequestQuit() { m_QuitRequested = true; }
    // Draws the frame as it is now with the window's renderer and writes the whole window as a PNG,
    // bars included: what the window shows. Fails when there is no window, it is not shown yet or the
    // run is not going.
    [[nodiscard]] Result<void> SaveFrame(const std::filesystem::path& file);
    bool IsShown() const { return m_Shown; }
    const Letterbox& Box() const { return m_Box; }

    bool IsHeadless() const { return m_Config.headless; }
    bool IsPaused() const { return m_Paused; }
    bool IsFocused() const { return m_Focused; }
    std::int64_t FramesRun() const { return m_FramesRun; }
    SDL_Window* Window() const { return m_Window; }
    SDL_Renderer* Renderer() const { return m_Renderer; }

private:
    void PollEvents(const AppCallbacks& callbacks);
    void OnWindowEvent(const SDL_Event& event, const AppCallbacks& callbacks);
    void ApplySettings();
    void UpdateScreen();
    void Render(const AppCallbacks& callbacks);
    void DrawFrame(const AppCallbacks& callbacks);
    void Pace();
    bool ShouldStop() const;
    bool LimitReached() const;

    HostServices& m_Host;
    AppConfig m_Config;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    bool m_Ready = false;
    bool m_VideoStarted = false;
    bool m_QuitRequested = false;
    bool m_Minimised = false;
    bool m_Hidden = false;
    bool m_Paused = false;
    bool m_Focused = false;
    bool m_Shown = false;
    Letterbox m_Box;
    const AppCallbacks* m_Callbacks = nullptr; // during Run
    std::chrono::steady_clock::time_point m_ShowBy;
    int m_AppliedVSync = -1; // -1: not applied yet
    int m_AppliedNeverSleep = -1;
    std::int64_t m_FramesRun = 0;
    std::chrono::steady_clock::time_point m_NextFrame;
};

} // namespace brumbix::host
