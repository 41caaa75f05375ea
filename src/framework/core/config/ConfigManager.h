#pragma once

#include "framework/core/config/EQualityParam.h"
#include "framework/core/config/MobileTypeInfo.h"
#include "framework/core/config/VersionInfo.h"
#include "framework/core/registry/GameModule.h"

#include <optional>
#include <string>

namespace brumbix {

// The build's configuration and the device profile chosen at launch.
class ConfigManager final : public GameModule {
public:
    // Called by the configuration component when it is created; there is nothing to prepare.
    void Initialize() {}

    bool DebugModeIsEnabled() const { return m_DebugModeIsEnabled; }
    const std::string& AppDownloadUrl() const { return m_AppDownloadUrl; }
    const std::string& CheckVersionUrl() const { return m_CheckVersionUrl; }
    bool ResUpdateIsEnabled() const { return m_ResUpdateIsEnabled; }
    bool IsEncryBundle() const { return m_IsEncryBundle; }
    const VersionInfo& StreamVersion() const { return m_StreamVersion; }
    const VersionInfo& LocalVersion() const { return m_LocalVersion; }
    const VersionInfo& NetVersion() const { return m_NetVersion; }

    // The device profile; none until the launch has chosen one.
    const std::optional<MobileTypeInfo>& MobileData() const { return m_MobileData; }
    void SetMobileType(const MobileTypeInfo& row) { m_MobileData = row; }

    // Bloom follows the device profile (off without one); every other feature is off.
    bool IsOpen(EQualityParam qualityParam) const {
        return qualityParam == EQualityParam::Bloom && m_MobileData.has_value() && m_MobileData->Bloom;
    }
    bool IsUpdate() const { return m_ResUpdateIsEnabled; }

private:
    bool m_DebugModeIsEnabled = false;
    std::string m_AppDownloadUrl;
    std::string m_CheckVersionUrl;
    bool m_ResUpdateIsEnabled = false;
    bool m_IsEncryBundle = false;
    VersionInfo m_StreamVersion;
    VersionInfo m_LocalVersion;
    VersionInfo m_NetVersion;
    std::optional<MobileTypeInfo> m_MobileData;
};

} // namespace brumbix
