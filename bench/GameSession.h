#pragma once

// The game as the program runs it, headless on the build's packed content, for benchmarks of whole runs:
// the boot scene, the seams, and the frame steps in the program's order.
#include "framework/core/procedure/ProcedureBase.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/sound/SoundGroupName.h"
#include "framework/services/sound/SoundManager.h"
#include "game/flow/boot/BootScene.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/app/GameManager.h"
#include "game/state/table/SoundTable.h"
#include "host/HostServices.h"
#include "platform/desktop/DesktopNative.h"
#include "platform/facade/PlatformManager.h"
#include "ui/main/seam/GameSeams.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace brumbix::bench {

class GameSession {
public:
    static constexpr int kHallProcedure = 10400;

    explicit GameSession(const std::filesystem::path& data)
        : m_Host(host::Folders::Make(data, PackageFolder()), nullptr, host::FrameTime::Mode::Fixed) {}
    ~GameSession() {
        // The native side stops before the registry goes, as in the program.
        m_Native.reset();
        if (m_Game) {
            m_Game->OnApplicationQuit();
            m_Game.reset();
        }
        m_Seams.Uninstall();
        // The platform facade lives as long as the process in the program; here it goes with its session.
        PlatformManager::DestroyInstance();
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Awake, the boot scene and Start; false when the boot scene cannot be read.
    bool Start() {
        m_Game = std::make_unique<GameManager>(m_Host);
        m_Native = std::make_unique<DesktopNative>(m_Host, DesktopNativeSettings{});
        m_Game->Awake();
        const host::Result<host::GameObject*> startup = BootScene::Load(m_Host);
        if (!startup) {
            return false;
        }
        m_Game->AttachComponents(*startup.value());
        m_Seams.Install();
        m_Game->Start();
        return true;
    }

    void Frame() {
        m_Host.Time().BeginFrame();
        // Without a sound device the program moves the play heads on with the frame, so sounds end.
        m_Host.Audio().Advance(m_Host.Time().UnscaledDeltaTime());
        m_Game->Update();
        m_Host.SceneWorld().Update(m_Host.Time().DeltaTime(), m_Host.Time().UnscaledDeltaTime());
        m_Host.Tweens().Update(m_Host.Time().DeltaTime());
        m_Host.SceneWorld().EndOfFrame();
        m_Host.Ui().EndFrame();
        m_Host.Preferences().Commit();
    }

    bool InHall() const {
        const ProcedureBase* current = GameEntry::Procedure().CurrentProcedure();
        return current != nullptr && current->Id() == kHallProcedure;
    }

    // Frames run until the hall, -1 when it is not reached within limit.
    int RunToHall(int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (InHall()) {
                return frame + 1;
            }
        }
        return -1;
    }

    // Start, the hall within limit frames, then settle frames with draw lists so that the windows are open
    // and the first texts laid out; false when the hall is not reached.
    bool ReachSettledHall(int limit, int settle) {
        if (!Start() || RunToHall(limit) < 0) {
            return false;
        }
        Settle(settle);
        return true;
    }

    // Frames with draw lists.
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            m_Host.Ui().BuildDrawList();
        }
    }

    // The first play of a clip loads it; later plays reuse it. The vehicle's sounds are picked at random, so
    // rather than wait for each to come up, every effect of the sound table plays once.
    static void PlayEveryEffectOnce() {
        for (const auto& row : GameEntry::Table().Sound().GetAll()) {
            if (row->GroupName() != SoundGroupName::Music) {
                SoundManagerExtend::PlaySound(GameEntry::Sound(), row->Id());
            }
        }
    }

    host::HostServices& Host() { return m_Host; }

    static std::filesystem::path PackageFolder() {
        const char* binary = std::getenv("BRUMBIX_BINARY_DIR");
        return std::filesystem::path(binary != nullptr ? binary : BRUMBIX_BENCH_BINARY_DIR) / "assets";
    }

private:
    host::HostServices m_Host;
    GameSeams m_Seams;
    std::unique_ptr<GameManager> m_Game;
    std::unique_ptr<DesktopNative> m_Native;
};

} // namespace brumbix::bench
