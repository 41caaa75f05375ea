#include "host/Application.h"

#include "host/Console.h"
#include "host/HostServices.h"
#include "host/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

namespace brumbix::host {
namespace {

// Frames per second while the window is hidden or minimised and runs in the background at no set rate.
constexpr int kAwayFrameRate = 30;

std::atomic<bool> s_StopSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnStopSignal(int) {
    s_StopSignal.store(true);
}

// Catches SIGINT and SIGTERM for the length of a run, then puts back what was there before.
class StopSignals {
public:
    StopSignals() {
        s_StopSignal.store(false);
        struct sigaction action {};
        action.sa_handler = &OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_OldInt);
        sigaction(SIGTERM, &action, &m_OldTerm);
    }
    ~StopSignals() {
        sigaction(SIGINT, &m_OldInt, nullptr);
        sigaction(SIGTERM, &m_OldTerm, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction m_OldInt {};
    struct sigaction m_OldTerm {};
};

// A throw out of game code ends neither the frame loop nor the run: it is reported and the frame goes on.
template <typename F, typename... Args>
void Invoke(const char* what, const F& callback, Args&&... args) {
    if (!callback) {
        return;
    }
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        ConsolePrint(ConsoleLevel::Error, std::string("Uncaught exception in ") + what + ": " + e.what());
    } catch (...) {
        ConsolePrint(ConsoleLevel::Error, std::string("Uncaught exception in ") + what);
    }
}

} // namespace

Application::Application(HostServices& host, AppConfig config) : m_Host(host), m_Config(config) {
    // The frame loop handles the stop signals itself, so that a stop always ends with a commit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_Focused = m_Config.headless;
}

Application::~Application() {
    if (m_Renderer != nullptr) {
        SDL_DestroyRenderer(m_Renderer);
    }
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
    }
    if (m_VideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Application::Init() {
    if (m_Ready) {
        return true;
    }
    if (m_Config.headless) {
        // No window, so no bars: the screen is what a window of that size would show of the game.
        m_Box = Letterbox::For(m_Config.windowWidth, m_Config.windowHeight);
        m_Host.System().SetScreen(m_Box.screen.w, m_Box.screen.h, SystemInfo::kDefaultDpi);
        m_Ready = true;
        return true;
    }
    // Mesa's software rasteriser starts a thread per core and wakes them all every frame; the portrait
    // view is small, so two keep a frame's drawing parallel at a fraction of the wake-ups. A value the
    // user set wins.
    setenv("LP_NUM_THREADS", "2", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ConsolePrint(ConsoleLevel::Error,
                     std::string("Cannot start the video system: ") + SDL_GetError() + " (try --headless)");
        return false;
    }
    m_VideoStarted = true;
    m_Window = SDL_CreateWindow("Brumbix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_Config.windowWidth, m_Config.windowHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (m_Window == nullptr) {
        ConsolePrint(ConsoleLevel::Error, std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    const bool vSync = m_Host.Settings().vSyncOn;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, vSync ? "1" : "0");
    m_Renderer = SDL_CreateRenderer(m_Window, -1, vSync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (m_Renderer == nullptr) {
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_Renderer == nullptr) {
        ConsolePrint(ConsoleLevel::Error, std::string("Cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    m_AppliedVSync = vSync ? 1 : 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_Renderer, &info) == 0 && info.name != nullptr) {
        m_Host.System().SetGraphicsDeviceName(info.name);
    }
    // Making the window and its renderer shows and hides it a few times; the run starts from where it
    // ended up, not from those steps.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    // Hidden on purpose until the first frame worth showing: not away, so the frames run.
    const Uint32 flags = SDL_GetWindowFlags(m_Window);
    m_Shown = (flags & SDL_WINDOW_SHOWN) != 0;
    m_Hidden = false;
    m_Minimised = (flags & SDL_WINDOW_MINIMIZED) != 0;
    m_Paused = m_Hidden || m_Minimised;
    m_Focused = (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
    UpdateScreen();
    m_Ready = true;
    return true;
}

int Application::Run(const AppCallbacks& callbacks) {
    if (!m_Ready) {
        return 1;
    }
    StopSignals signals;
    m_QuitRequested = false;
    m_FramesRun = 0;
    m_Callbacks = &callbacks;
    Invoke("awake", callbacks.awake);
    m_NextFrame = std::chrono::steady_clock::now();
    m_ShowBy = m_NextFrame + kShowWithin;
    while (true) {
        PollEvents(callbacks);
        if (ShouldStop()) {
            break;
        }
        ApplySettings();
        if (m_Paused && !m_Host.Settings().runInBackground) {
            // Nothing updates while the window is away; wake for the event that brings it back.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        m_Host.Time().BeginFrame();
        if (m_FramesRun == 0) {
            Invoke("start", callbacks.start);
        }
        Invoke("update", callbacks.update);
        Invoke("component update", callbacks.componentUpdate);
        Invoke("end of frame", callbacks.endOfFrame);
        m_Host.Preferences().Commit();
        ApplySettings();
        Render(callbacks);
        ++m_FramesRun;
        if (LimitReached() || ShouldStop()) {
            break;
        }
        Pace();
    }
    Invoke("quit", callbacks.quit);
    Invoke("disable", callbacks.disable);
    m_Callbacks = nullptr;
    m_Host.Preferences().Commit();
    return 0;
}

bool Application::ShouldStop() const {
    return m_QuitRequested || m_Host.Settings().quitRequested || s_StopSignal.load();
}

bool Application::LimitReached() const {
    if (m_Config.frames > 0 && m_FramesRun >= m_Config.frames) {
        return true;
    }
    // Frame times are floats: a run of S seconds in steps of dt may fall short of S by rounding alone.
    const double slack = 1e-4 * m_Host.Time().UnscaledDeltaTime();
    return m_Config.seconds > 0.0 && m_Host.Time().UnscaledTime() >= m_Config.seconds - slack;
}

void Application::PollEvents(const AppCallbacks& callbacks) {
    if (!m_VideoStarted) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            m_QuitRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event, callbacks);
        }
        Invoke("event", callbacks.event, event);
    }
}

void Application::OnWindowEvent(const SDL_Event& event, const AppCallbacks& callbacks) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        m_Minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_Minimised = false;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        m_Hidden = m_Shown;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        m_Hidden = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED; focused != m_Focused) {
            m_Focused = focused;
            Invoke("focus", callbacks.focus, focused);
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        m_QuitRequested = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        UpdateScreen();
        break;
    default:
        break;
    }
    if (const bool paused = m_Minimised || m_Hidden; paused != m_Paused) {
        m_Paused = paused;
        Invoke("pause", callbacks.pause, paused);
    }
}

void Application::ApplySettings() {
    if (m_Window == nullptr) {
        return;
    }
    const AppSettings& settings = m_Host.Settings();
    if (const int vSync = settings.vSyncOn ? 1 : 0; vSync != m_AppliedVSync) {
        SDL_RenderSetVSync(m_Renderer, vSync);
        m_AppliedVSync = vSync;
    }
    if (const int neverSleep = settings.screenNeverSleeps ? 1 : 0; neverSleep != m_AppliedNeverSleep) {
        if (neverSleep != 0) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
        m_AppliedNeverSleep = neverSleep;
    }
}

void Application::UpdateScreen() {
    m_Box = Letterbox::Whole(m_Config.windowWidth, m_Config.windowHeight);
    if (m_Window != nullptr) {
        m_Box = Letterbox::Of(*m_Window);
    }
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) {
        dpi = 0.0f;
    }
    m_Host.System().SetScreen(m_Box.screen.w, m_Box.screen.h, dpi);
}

void Application::DrawFrame(const AppCallbacks& callbacks) {
    SDL_RenderSetViewport(m_Renderer, nullptr);
    SDL_SetRenderDrawColor(m_Renderer, kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
    SDL_RenderClear(m_Renderer);
    SDL_RenderSetViewport(m_Renderer, &m_Box.screen);
    Invoke("render", callbacks.render, *m_Renderer);
    SDL_RenderSetViewport(m_Renderer, nullptr);
}

void Application::Render(const AppCallbacks& callbacks) {
    if (m_Renderer == nullptr || m_Paused) {
        return;
    }
    DrawFrame(callbacks);
    if (!m_Shown) {
        bool ready = true;
        if (callbacks.ready) {
            try {
                ready = callbacks.ready();
            } catch (...) {
                ready = true;
            }
        }
        if (ready || std::chrono::steady_clock::now() >= m_ShowBy) {
            // Shown before the present, so that the first thing in the window is this frame.
            SDL_ShowWindow(m_Window);
            m_Shown = true;
        }
    }
    SDL_RenderPresent(m_Renderer);
}

Result<void> Application::SaveFrame(const std::filesystem::path& file) {
    if (m_Renderer == nullptr || m_Callbacks == nullptr || !m_Shown) {
        return Fail("no window is showing");
    }
    DrawFrame(*m_Callbacks);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, m_Box.windowWidth, m_Box.windowHeight, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (picture == nullptr) {
        return Fail(std::string("cannot make the picture: ") + SDL_GetError());
    }
    Result<void> saved;
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels,
                             picture->pitch) != 0) {
        saved = Fail(std::string("cannot read the window: ") + SDL_GetError());
    } else {
        // The window is opaque whatever its buffer keeps in alpha.
        for (int y = 0; y < picture->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < picture->w; ++x) {
                row[x] |= 0xFF000000u;
            }
        }
    }
    if (saved && IMG_SavePNG(picture, file.c_str()) != 0) {
        saved = Fail("cannot write " + file.string() + ": " + IMG_GetError());
    }
    SDL_FreeSurface(picture);
    return saved;
}

void Application::Pace() {
    int rate = m_Host.Settings().targetFrameRate;
    if (rate <= 0 && m_Paused) {
        // Nothing is drawn while the window is away, so no vertical sync holds the loop back either.
        rate = kAwayFrameRate;
    }
    if (m_Window == nullptr || rate <= 0) {
        return;
    }
    const auto period = std::chrono::nanoseconds(1'000'000'000LL / rate);
    const auto now = std::chrono::steady_clock::now();
    m_NextFrame += period;
    // More than a frame behind (a slow frame, a pause): start afresh rather than rush to catch up.
    if (now - m_NextFrame > period) {
        m_NextFrame = now;
    }
    if (m_NextFrame > now) {
        std::this_thread::sleep_until(m_NextFrame);
    }
}

} // namespace brumbix::host
