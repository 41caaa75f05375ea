#include "host/HostServices.h"

namespace brumbix::host {

HostServices::HostServices(Folders folders, std::unique_ptr<PreferencesStore> preferences,
                           FrameTime::Mode timeMode, float fixedDelta)
    : m_Folders(std::move(folders)), m_Time(timeMode, fixedDelta),
      m_Preferences(preferences ? std::move(preferences) : std::make_unique<PreferencesStore>()) {}

std::unique_ptr<HostServices> HostServices::Open(Folders folders, double clockShiftSeconds,
                                                 FrameTime::Mode timeMode, float fixedDelta) {
    auto host = std::make_unique<HostServices>(std::move(folders), nullptr, timeMode, fixedDelta);
    host->m_Clock.SetShiftSeconds(clockShiftSeconds);
    // Opened after the clock is set, so that a broken store is stamped with the game's own time.
    host->m_Preferences =
        PreferencesStore::Open(host->m_Folders.writable / kPreferencesFileName, host->m_Clock);
    return host;
}

} // namespace brumbix::host
