/*
 * Reads device profiles from table rows and picks one for the running device. GetDeviceConfig
 * tries the exact model first, then a graphics device prefix, and last a fixed row per platform.
 * The pointers handed out refer to rows the table owns, so callers must not delete them.
 */
#include "game/state/table/MobileTypeTable.h"

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, MobileType_TableLoader);

void Tab_MobileType::ReadTable(const TableRow& row, TableMap<Tab_MobileType>& tableMap) {
    row.Require(8);
    auto t = std::make_unique<Tab_MobileType>();
    t->m_Id = row.Int(1);
    t->m_GPU = row.Text(3);
    t->m_CPU = row.Text(4);
    t->m_DeviceModel = row.Text(5);
    t->m_ScreenPixel = row.Int(6);
    t->m_Bloom = row.Bool(7);
    t->m_FPS = row.Int(8);
    // The id is copied out before the call because arguments are evaluated in no fixed order, and
    // t could already be moved from when its id is read.
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

const Tab_MobileType* MobileType_TableLoader::GetDeviceModeByName(std::string_view deviceModel) const {
    for (const auto& row : tableMap.Rows()) {
        if (row->DeviceModel() == deviceModel) {
            return row.get();
        }
    }
    return nullptr;
}

const Tab_MobileType* MobileType_TableLoader::GetDeviceModelByGPUName(std::string_view gpuName) const {
    for (const auto& row : tableMap.Rows()) {
        // Any name begins with the empty prefix, so rows with a blank GPU must be skipped. Row
        // order matters: a row with "GPU 6" above one with "GPU 65" also takes "GPU 650".
        if (!row->GPU().empty() && gpuName.starts_with(row->GPU())) {
            return row.get();
        }
    }
    return nullptr;
}

const Tab_MobileType* MobileType_TableLoader::GetDeviceConfig(std::string_view deviceModel,
                                                              std::string_view gpuName,
                                                              Platform platform) const {
    if (const Tab_MobileType* row = GetDeviceModeByName(deviceModel)) {
        return row;
    }
    if (const Tab_MobileType* row = GetDeviceModelByGPUName(gpuName)) {
        return row;
    }
    switch (platform) {
    case Platform::Android:
        return Item(2);
    case Platform::IPhone:
        return Item(1);
    default:
        return nullptr;
    }
}

} // namespace brumbix
