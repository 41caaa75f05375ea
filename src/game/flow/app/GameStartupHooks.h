#pragma once

#include "game/state/app/StartupHooks.h"

#include <cstdint>

namespace brumbix {

class GameManager;

// The game's answers to the start-up object's pause and quit: the offline clock is stamped and saved,
// the advert facade hears of the pause and the platform facade of the play time. Installed on the
// start-up object for as long as it lives; each answer does nothing while its model or the registry
// is missing.
class GameStartupHooks final : public IStartupHooks {
public:
    explicit GameStartupHooks(GameManager& game);
    ~GameStartupHooks() override;
    GameStartupHooks(const GameStartupHooks&) = delete;
    GameStartupHooks& operator=(const GameStartupHooks&) = delete;

    bool CanAppPauseSaveOfflineInfo() override;
    void SaveOfflineData() override;
    void ReloadOfflineData() override;
    void NotifyAdvertPause(bool pause) override;
    void ReportAppDuration(std::int64_t milliseconds) override;

private:
    GameManager& m_Game;
};

} // namespace brumbix
