#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace brumbix {

// One device profile ("Tables/MobileType.txt"): resolution level, bloom and frame rate.
class Tab_MobileType final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_MobileType>& tableMap);

    // 1 is the iPhone default, 2 the Android default.
    std::int32_t Id() const { return m_Id; }
    // A prefix of the graphics device's name that selects the profile.
    const std::string& GPU() const { return m_GPU; }
    const std::string& CPU() const { return m_CPU; }
    // A device model name that selects the profile.
    const std::string& DeviceModel() const { return m_DeviceModel; }
    std::int32_t ScreenPixel() const { return m_ScreenPixel; }
    bool Bloom() const { return m_Bloom; }
    // Target frame rate; 0 or less means 30.
    std::int32_t FPS() const { return m_FPS; }

private:
    std::int32_t m_Id = 0;
    std::string m_GPU;
    std::string m_CPU;
    std::string m_DeviceModel;
    std::int32_t m_ScreenPixel = 0;
    bool m_Bloom = false;
    std::int32_t m_FPS = 0;
};

class MobileType_TableLoader final : public TableLoader<Tab_MobileType> {
public:
    // The platform families the profile defaults are kept for.
    enum class Platform { Other, Android, IPhone };

    std::string GetTableName() const override { return "Tables/MobileType.txt"; }

    // The first row whose model equals the device's model exactly; none when there is none.
    const Tab_MobileType* GetDeviceModeByName(std::string_view deviceModel) const;
    // The first row with a non-empty GPU that the graphics device's name begins with.
    const Tab_MobileType* GetDeviceModelByGPUName(std::string_view gpuName) const;
    // The device's profile: by model, else by graphics device, else row 2 on Android, row 1 on iPhone,
    // none elsewhere.
    const Tab_MobileType* GetDeviceConfig(std::string_view deviceModel, std::string_view gpuName,
                                          Platform platform) const;
};

} // namespace brumbix
