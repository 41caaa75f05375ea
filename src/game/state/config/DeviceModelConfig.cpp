/*
 * Edits and searches device models held by value in a vector, so a reference from Add or a pointer
 * from Find may go stale once an entry is added or removed.
 */
#include "game/state/config/DeviceModelConfig.h"

namespace brumbix {

DeviceModel& DeviceModelConfig::Add() {
    return m_DeviceModels.emplace_back();
}

void DeviceModelConfig::Remove(std::size_t index) {
    if (index < m_DeviceModels.size()) {
        m_DeviceModels.erase(m_DeviceModels.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

const DeviceModel* DeviceModelConfig::Find(std::string_view deviceName) const {
    for (const auto& model : m_DeviceModels) {
        if (model.m_DeviceName == deviceName) {
            return &model;
        }
    }
    return nullptr;
}

} // namespace brumbix
