#pragma once

#include "host/AppSettings.h"
#include "host/Clock.h"
#include "host/Folders.h"
#include "host/FrameTime.h"
#include "host/PreferencesStore.h"
#include "host/SystemInfo.h"
#include "host/audio/AudioMixer.h"
#include "host/render/RenderSettings.h"
#include "host/scene/World.h"
#include "host/shell/SystemShell.h"
#include "host/tween/TweenRunner.h"
#include "host/ui/UiSystem.h"
#include "host/view3d/View3D.h"

#include <memory>

namespace brumbix::host {

// What the host offers the game besides the window: clocks, folders, the preferences store and the system
// facts. The application (or a test) owns it and hands it to the framework's registry.
class HostServices {
public:
    static constexpr const char* kPreferencesFileName = "Preferences.sqlite";

    HostServices(Folders folders, std::unique_ptr<PreferencesStore> preferences,
                 FrameTime::Mode timeMode = FrameTime::Mode::Steady, float fixedDelta = 1.0f / 45.0f);

    // The application's host: the wall clock shifted by `clockShiftSeconds`, and the store in
    // "<writable>/Preferences.sqlite".
    static std::unique_ptr<HostServices> Open(Folders folders, double clockShiftSeconds,
                                              FrameTime::Mode timeMode, float fixedDelta);

    Clock& WallClock() { return m_Clock; }
    FrameTime& Time() { return m_Time; }
    PreferencesStore& Preferences() { return *m_Preferences; }
    const Folders& Paths() const { return m_Folders; }
    AppSettings& Settings() { return m_Settings; }
    SystemInfo& System() { return m_System; }
    // Silent until the app opens a sound device for it (AudioSystem).
    AudioMixer& Audio() { return m_Audio; }
    // The lighting the renderer shows: skybox, ambient light, fog, lightmaps.
    RenderSettings& Render() { return m_View.Settings(); }
    // The scene objects: the persistent root and every loaded scene.
    World& SceneWorld() { return m_World; }
    // The world's tweens, ticked by the frame loop after the components' updates.
    TweenRunner& Tweens() { return m_Tweens; }
    // The 3D pass over the scene objects and its render settings; the frame's render calls its Render
    // before the widgets.
    View3D& View() { return m_View; }
    // The world's widgets on the screen: layout, input, drawing.
    UiSystem& Ui() { return m_Ui; }
    // The system's web-address opener and clipboard.
    SystemShell& Shell() { return m_Shell; }

private:
    Folders m_Folders;
    AppSettings m_Settings;
    Clock m_Clock;
    FrameTime m_Time;
    SystemInfo m_System;
    AudioMixer m_Audio;
    std::unique_ptr<PreferencesStore> m_Preferences;
    World m_World;
    TweenRunner m_Tweens{m_World};
    View3D m_View;
    UiSystem m_Ui{m_World, m_System};
    SystemShell m_Shell;
};

} // namespace brumbix::host
