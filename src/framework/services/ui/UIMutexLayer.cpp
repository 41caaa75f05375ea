/*
 * Closes windows of other names through the manager before the base layer opens the new one;
 * same-named windows stay.
 */
#include "framework/services/ui/UIMutexLayer.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UILayerData.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/UIPathData.h"
#include "framework/services/ui/VexelWindow.h"

#include <utility>
#include <vector>

namespace brumbix {

bool UIMutexLayer::DoOpenWindow(const UIPathData& pathData, host::GameObject* uiObj, ObjectRef param) {
    CloseOtherWindow(pathData.Name());
    return UILayer::DoOpenWindow(pathData, uiObj, param);
}

void UIMutexLayer::CloseOtherWindow(std::string_view uiName) {
    if (AddedUIs().empty()) {
        return;
    }
    // A copy of the entries: each close takes one out.
    std::vector<std::pair<const UIPathData*, UIWindow*>> entries;
    // Takes the descriptor and window pointers rather than the record pointers, so the second loop
    // never reads a record after a close has removed it.
    for (const UILayerData* data : AddedUIs()) {
        // When the window component is gone, the entry carries a null window, which
        // CloseWindowInstance ignores.
        const VexelWindow* component = data->window.Get();
        entries.emplace_back(data->pathData, component != nullptr ? component->UIModuleInstance() : nullptr);
    }
    for (const auto& [pathData, window] : entries) {
        if (pathData == nullptr) {
            GameEntry::Logger().Error("当前的UI为空");
            continue;
        }
        if (pathData->Name() != uiName) {
            Manager().CloseWindowInstance(window);
        }
    }
}

} // namespace brumbix
