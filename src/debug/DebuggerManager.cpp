/*
 * Runs the overlay from the component callbacks: OnCreate builds the root tab group, OnStart
 * registers the windows and hooks into the UI system, and OnUpdate builds one GUI frame. OnPointer
 * only records input, which the next GuiPass feeds to the GUI library, and DrawOverlay paints the
 * last finished frame. m_ShowFullWindow chooses between the small box and the tabbed window, and
 * whichever is drawn sets m_HitRect, where a press must land. Pointer state and rectangles are in
 * GUI units: screen pixels divided by m_WindowScale.
 */
#include "debug/DebuggerManager.h"

#include "debug/GeneralSettingsWindow.h"
#include "debug/InformationWindows.h"
#include "debug/RuntimeMemoryInformationWindow.h"
#include "framework/core/registry/GameEntry.h"
#include "host/Console.h"
#include "host/FrameTime.h"
#include "host/HostServices.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/World.h"
#include "host/ui/UiSystem.h"

#include <fmt/format.h>
#include <imgui.h>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(DebuggerManager);

DebuggerManager::DebuggerManager() {
    MakeWindows();
}

// A copy keeps the geometry and the frame-rate box but makes its own windows and starts without a
// tab group or GUI layer. OnCreate ties the copied box to the new manager.
DebuggerManager::DebuggerManager(const DebuggerManager& other)
    : CopyableComponent(other), m_WindowRect(other.m_WindowRect), m_WindowScale(other.m_WindowScale),
      m_Fps(other.m_Fps) {
    MakeWindows();
}

DebuggerManager::~DebuggerManager() = default;

// Only creates the windows; OnStart registers them in this order, which is also the order of the
// tabs. Groups come from the paths: "Information/Input/Touch" lands under Information, then Input.
// m_Windows owns these objects, while the tab groups hold bare pointers.
void DebuggerManager::MakeWindows() {
    const auto add = [this](const char* path, std::unique_ptr<IDebuggerWindow> window) {
        m_Windows.emplace_back(path, std::move(window));
    };
    add("Information/System", std::make_unique<SystemInformationWindow>());
    add("Information/Environment", std::make_unique<EnvironmentInformationWindow>());
    add("Information/Screen", std::make_unique<ScreenInformationWindow>());
    add("Information/Graphics", std::make_unique<GraphicsInformationWindow>());
    add("Information/Input/Summary", std::make_unique<InputSummaryInformationWindow>());
    add("Information/Input/Touch", std::make_unique<InputTouchInformationWindow>());
    add("Information/Input/Location", std::make_unique<InputLocationInformationWindow>());
    add("Information/Input/Acceleration", std::make_unique<InputAccelerationInformationWindow>());
    add("Information/Input/Gyroscope", std::make_unique<InputGyroscopeInformationWindow>());
    add("Information/Input/Compass", std::make_unique<InputCompassInformationWindow>());
    add("Information/Other/Scene", std::make_unique<SceneInformationWindow>());
    add("Information/Other/Path", std::make_unique<PathInformationWindow>());
    add("Information/Other/Time", std::make_unique<TimeInformationWindow>());
    add("Information/Other/Quality", std::make_unique<QualityInformationWindow>());
    add("Profiler/Summary", std::make_unique<ProfilerInformationWindow>());
    for (MemoryKind kind : {MemoryKind::All, MemoryKind::Texture, MemoryKind::Mesh, MemoryKind::Material,
                            MemoryKind::AnimationClip, MemoryKind::AudioClip, MemoryKind::Font,
                            MemoryKind::GameObject, MemoryKind::Component}) {
        const std::string path =
            "Profiler/Memory/" + std::string(kind == MemoryKind::All ? "All" : MemoryKindName(kind));
        m_Windows.emplace_back(path, std::make_unique<RuntimeMemoryInformationWindow>(kind));
    }
    add("Settings/General", std::make_unique<GeneralSettingsWindow>());
}

host::HostServices& DebuggerManager::Host() const {
    return GameEntry::Host();
}

int DebuggerManager::ScreenWidth() const {
    return Host().Ui().ScreenWidth();
}

int DebuggerManager::ScreenHeight() const {
    return Host().Ui().ScreenHeight();
}

float DebuggerManager::DefaultWindowScale() const {
    // A screen 1920 pixels wide gives 1920 / 600 * 0.618, about 1.98.
    return static_cast<float>(ScreenWidth()) / 600.0f * 0.618f;
}

void DebuggerManager::SetWindowRect(DebugRect rect) {
    m_WindowRect = rect;
    // Makes the next DrawWindow push m_WindowRect on the GUI with ImGuiCond_Always; otherwise the
    // rectangle counts only when the window appears.
    m_PlaceWindow = true;
}

host::Result<void> DebuggerManager::RegisterDebuggerWindow(const std::string& path, IDebuggerWindow* window,
                                                           const std::vector<std::any>& args) {
    if (path.empty()) {
        return host::Fail("Path is invalid.");
    }
    if (window == nullptr) {
        return host::Fail("Debugger window is invalid.");
    }
    // The manager is set before Initialize because a window may use it there, as
    // GeneralSettingsWindow does. The root group must already exist, so OnCreate has to come
    // first. A refused window is not initialised.
    window->SetManager(this);
    if (host::Result<void> registered = m_DebuggerWindowRoot->RegisterDebuggerWindow(path, window);
        !registered) {
        return registered;
    }
    window->Initialize(args);
    return {};
}

host::Result<IDebuggerWindow*> DebuggerManager::GetDebuggerWindow(const std::string& path) const {
    return m_DebuggerWindowRoot->GetDebuggerWindow(path);
}

void DebuggerManager::OnCreate() {
    m_Fps.SetManager(this);
    m_Fps.SetOnClickCallback([this] { OnClickFpsButton(); });
    m_DebuggerWindowRoot = std::make_unique<DebuggerWindowGroup>();
    m_DebuggerWindowRoot->SetManager(this);
    // Off unless the run asked for it: then nothing is registered, heard or drawn.
    m_ActiveWindow = GameEntry::Exists() && GameEntry::Host().Settings().debugOverlay;
    if (!m_ActiveWindow) {
        SetEnabled(false);
    }
}

void DebuggerManager::OnStart() {
    if (!m_ActiveWindow || m_Started) {
        return;
    }
    m_Started = true;
    // Only a starting value: registering Settings/General below may replace it with the scale kept
    // in the preferences store.
    m_WindowScale = DefaultWindowScale();
    m_Gui = std::make_unique<ImGuiLayer>();
    m_Fps.Start();
    const auto report = [](const host::Result<void>& registered) {
        if (!registered) {
            host::ConsolePrint(host::ConsoleLevel::Error, "Debugger: " + registered.error());
        }
    };
    // The console goes in first, so it is tab 0, which a new group has selected. A failed
    // registration is printed and the rest still go ahead.
    report(RegisterDebuggerWindow("Console", &m_ConsoleWindow));
    for (auto& [path, window] : m_Windows) {
        report(RegisterDebuggerWindow(path, window.get()));
    }
    Host().Ui().SetOverlay(this);
}

void DebuggerManager::OnUpdate() {
    if (!m_ActiveWindow || m_DebuggerWindowRoot == nullptr || m_Gui == nullptr) {
        return;
    }
    const host::FrameTime& time = Host().Time();
    m_ConsoleWindow.Drain();
    m_Fps.Update(time.DeltaTime(), time.UnscaledDeltaTime());
    // Runs while the full window is closed too, so the selected tab goes on being updated behind
    // the frame-rate box.
    m_DebuggerWindowRoot->OnUpdate(time.DeltaTime(), time.UnscaledDeltaTime());
    GuiPass();
}

void DebuggerManager::OnDestroy() {
    // The slot is cleared only if it still holds this manager, so an overlay set by someone else
    // stays in place.
    if (m_Started && GameEntry::Exists() && Host().Ui().Overlay() == this) {
        Host().Ui().SetOverlay(nullptr);
    }
    if (m_DebuggerWindowRoot != nullptr) {
        m_DebuggerWindowRoot->Shutdown();
    }
    m_Gui.reset();
    m_Started = false;
}

// Returns true when the overlay takes the event. One pointer is held at a time: a press inside
// m_HitRect captures its id, and other presses are refused until that id is released.
bool DebuggerManager::OnPointer(int id, host::OverlayPointer phase, host::Vector2 screenPoint) {
    if (m_Gui == nullptr) {
        return false;
    }
    const float scale = m_WindowScale > 0.0f ? m_WindowScale : 1.0f;
    const float x = screenPoint.x / scale;
    // Screen points count y from the bottom, the GUI from the top. With a height of 1080 and a
    // scale of 2, the point (200, 1000) becomes (100, 40).
    const float y = (static_cast<float>(ScreenHeight()) - screenPoint.y) / scale;
    switch (phase) {
    case host::OverlayPointer::Down:
        if (m_CapturedId >= 0 || !m_HitRect.Contains(x, y)) {
            return false;
        }
        m_CapturedId = id;
        m_PointerX = x;
        m_PointerY = y;
        m_Down = true;
        m_DownFresh = true;
        return true;
    case host::OverlayPointer::Move:
        if (m_CapturedId >= 0 && id != m_CapturedId) {
            return false;
        }
        // A move with nothing captured is stored as well, which lets the GUI show hovering without
        // the overlay holding the pointer.
        m_PointerX = x;
        m_PointerY = y;
        return m_CapturedId == id;
    case host::OverlayPointer::Up:
        if (id != m_CapturedId) {
            return false;
        }
        m_CapturedId = -1;
        m_PointerX = x;
        m_PointerY = y;
        // A press and its release in one frame: the GUI sees the press first, the release a frame on.
        if (m_DownFresh) {
            m_UpPending = true;
        } else {
            m_Down = false;
        }
        return true;
    }
    return false;
}

void DebuggerManager::GuiPass() {
    const host::FrameTime& time = Host().Time();
    // BeginFrame takes pixels and divides by the scale again, so the stored GUI units are
    // multiplied back first. The no-pointer value is passed as it is, since multiplying it could
    // overflow.
    const bool known = m_PointerX > -kNoPointer;
    m_Gui->BeginFrame(ScreenWidth(), ScreenHeight(), m_WindowScale, time.UnscaledDeltaTime(),
                      known ? m_PointerX * m_WindowScale : -kNoPointer,
                      known ? m_PointerY * m_WindowScale : -kNoPointer, m_Down);
    // The frame just begun has seen the press. If the release came before that frame too, m_Down
    // was still passed as true and drops to false only now, so the next frame sees the release and
    // a quick tap still counts as a click.
    m_DownFresh = false;
    if (m_UpPending) {
        m_UpPending = false;
        m_Down = false;
    }
    if (m_ShowFullWindow) {
        DrawWindow();
    } else {
        DrawFps();
    }
    m_Gui->EndFrame();
}

void DebuggerManager::DrawWindow() {
    const ImGuiCond place = m_PlaceWindow ? ImGuiCond_Always : ImGuiCond_Appearing;
    m_PlaceWindow = false;
    ImGui::SetNextWindowPos(ImVec2(m_WindowRect.x, m_WindowRect.y), place);
    ImGui::SetNextWindowSize(ImVec2(m_WindowRect.width, m_WindowRect.height), place);
    if (ImGui::Begin("DEBUGGER", nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
        DrawDebuggerWindowGroup(*m_DebuggerWindowRoot, true);
    }
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    // End is due whatever Begin returned, and position and size must be read before it, while this
    // window is still the current one.
    ImGui::End();
    m_WindowRect = {pos.x, pos.y, size.x, size.y};
    m_HitRect = m_WindowRect;
}

void DebuggerManager::DrawDebuggerWindowGroup(IDebuggerWindowGroup& group, bool root) {
    // Each nested row numbers its buttons from 0 again; the group's address in the id stack keeps
    // equal labels apart.
    ImGui::PushID(&group);
    const std::vector<std::string>& names = group.GetDebuggerWindowNames();
    const int count = group.DebuggerWindowCount();
    int chosen = group.SelectedIndex();
    if (m_Gui->BoldFont() != nullptr) {
        ImGui::PushFont(m_Gui->BoldFont());
    }
    const int buttons = count + (root ? 1 : 0);
    for (int i = 0; i < buttons; ++i) {
        if (i > 0) {
            ImGui::SameLine();
        }
        const bool selected = i == group.SelectedIndex();
        if (selected) {
            ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        }
        const std::string& name = i < count ? names[static_cast<std::size_t>(i)] : std::string("Close");
        // The part after ## counts towards the button's id but is not shown. With four root tabs
        // the extra button is "Close##tab4".
        const std::string label = fmt::format("{0}##tab{1}", i < count ? name : "Close", i);
        if (ImGui::Button(label.c_str(), ImVec2(0.0f, 30.0f))) {
            chosen = i;
        }
        if (selected) {
            ImGui::PopStyleColor();
        }
    }
    if (m_Gui->BoldFont() != nullptr) {
        ImGui::PopFont();
    }
    // The root's Close button has the index count. The id is popped on this way out too, and the
    // selection is left alone, so reopening shows the same tab.
    if (chosen >= count) {
        m_ShowFullWindow = false;
        ImGui::PopID();
        return;
    }
    // OnLeave runs before the index changes and OnEnter after it, because SelectedWindow follows
    // the index.
    if (chosen != group.SelectedIndex()) {
        if (IDebuggerWindow* leaving = group.SelectedWindow()) {
            leaving->OnLeave();
        }
        group.SetSelectedIndex(chosen);
        if (IDebuggerWindow* entering = group.SelectedWindow()) {
            entering->OnEnter();
        }
    }
    IDebuggerWindow* selected = group.SelectedWindow();
    // DebuggerWindowGroup::OnDraw is empty, so a nested group shows up only through this
    // recursion, with its own row of tabs and no Close button.
    if (auto* inner = dynamic_cast<IDebuggerWindowGroup*>(selected)) {
        DrawDebuggerWindowGroup(*inner, false);
    } else if (selected != nullptr) {
        selected->OnDraw();
    }
    ImGui::PopID();
}

void DebuggerManager::DrawFps() {
    m_ConsoleWindow.RefreshCount();
    m_Fps.Draw(m_ConsoleWindow.WarningCount(), m_ConsoleWindow.ErrorCount(), m_ConsoleWindow.FatalCount(),
               m_ConsoleWindow.WarningColor, m_ConsoleWindow.ErrorColor, m_ConsoleWindow.FatalColor);
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // With the box showing, a press beside it misses the overlay and OnPointer returns false for
    // it.
    m_HitRect = m_Fps.BoxRect(screen.x, screen.y);
}

void DebuggerManager::DrawOverlay(SDL_Renderer& renderer, int, int, bool lasting) {
    if (m_Gui != nullptr) {
        m_Gui->Draw(renderer, lasting);
    }
}

} // namespace brumbix
