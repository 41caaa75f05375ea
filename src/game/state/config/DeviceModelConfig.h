#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// Resolution levels of a device model entry.
enum class EPixelType : int {
    None = 0,
    For_640P = 640,
    For_720P = 720,
    For_840P = 840,
    For_960P = 960,
    For_1080P = 1080,
};

struct DeviceModel {
    std::string m_DeviceName;
    std::string m_GPUName;
    std::string m_CPUName;
    EPixelType m_PixelType = EPixelType::None;
    bool m_IsBloom = false;
};

// A list of device models kept as an asset for tools; the game takes its profile from the device-profile
// table instead.
class DeviceModelConfig final {
public:
    const std::vector<DeviceModel>& GetDeviceModels() const { return m_DeviceModels; }
    // Appends an empty entry and returns it.
    DeviceModel& Add();
    // Removes the entry at `index`; nothing for an index out of range.
    void Remove(std::size_t index);
    // The first entry with that device name, or none.
    const DeviceModel* Find(std::string_view deviceName) const;

private:
    std::vector<DeviceModel> m_DeviceModels;
};

} // namespace brumbix
