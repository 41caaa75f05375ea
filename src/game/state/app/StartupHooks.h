#pragma once

#include <cstdint>

namespace brumbix {

// What the start-up object asks of the game when the application pauses, resumes or quits: the offline
// earnings model, the model module and the platform facade answer it once they exist. Until one is
// attached nothing is saved.
class IStartupHooks {
public:
    virtual ~IStartupHooks() = default;
    // The offline model's check: an account exists, no advert is showing, the tutorial is finished.
    virtual bool CanAppPauseSaveOfflineInfo() = 0;
    // Stamps the offline start time and saves the offline record.
    virtual void SaveOfflineData() = 0;
    // Loads the offline model again from its saved record.
    virtual void ReloadOfflineData() = 0;
    // The advert facade's pause notification.
    virtual void NotifyAdvertPause(bool pause) = 0;
    // The platform facade's report of the play time.
    virtual void ReportAppDuration(std::int64_t milliseconds) = 0;
};

} // namespace brumbix
