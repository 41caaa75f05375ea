/*
 * Checks that the MobileType table has its default rows, permitted resolution levels and rows that
 * a desktop can fall back on. Each missing row or wrong level becomes a problem under "Devices".
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/MobileTypeTable.h"

#include <string>

namespace brumbix::test::content {

void Checker::CheckDevices() {
    if (!m_Mobile.Contains(1) || !m_Mobile.Contains(2)) {
        Problem("Devices", "MobileType.txt: rows 1 (iPhone) and 2 (Android) are the defaults");
    }
    // One matching row anywhere in the table is enough, so the flag is judged only after the loop.
    bool desktop = false;
    for (const Tab_MobileType* row : m_Mobile.GetAll()) {
        const int pixel = row->ScreenPixel();
        if (pixel != 0 && pixel != 640 && pixel != 720 && pixel != 840 && pixel != 960 && pixel != 1080) {
            Problem("Devices", At("MobileType", row->Id(), 6) +
                                   ": the resolution level is 0, 640, 720, 840, 960 or 1080");
        }
        desktop = desktop || row->DeviceModel() == "PC";
    }
    if (!desktop) {
        Problem("Devices", "MobileType.txt: no row for a desktop that names no model (DeviceModel \"PC\")");
    }
    // These names go through the loader's own GPU lookup, so the check covers the matching as well
    // as the presence of rows.
    for (const char* gpu : {"llvmpipe", "software"}) {
        if (m_Mobile.GetDeviceModelByGPUName(gpu) == nullptr) {
            Problem("Devices", std::string("MobileType.txt: no row for the desktop graphics device ") + gpu);
        }
    }
}

} // namespace brumbix::test::content
