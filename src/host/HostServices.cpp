#include "host/HostServices.h"

namespace brumbix::host {

HostServices::HostServices(Folders folders, std::unique_ptr<PreferencesStore> preferences,
                           FrameTime::Mode timeMode, float fixedDelta)
    : m_Folders(std::move(folders)), m_Time(timeMode, fixedDelta),
      m_Preferences(preferences ? std::move(preferences) : std::make_unique<PreferencesStore>()) {}

} // namespace brumbix::host
