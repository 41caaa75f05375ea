#pragma once

#include "framework/services/ui/UILayer.h"

#include <string_view>

namespace brumbix {

// A layer that shows one kind of window at a time: opening one closes the windows of other names.
class UIMutexLayer final : public UILayer {
public:
    using UILayer::UILayer;

    bool DoOpenWindow(const UIPathData& pathData, host::GameObject* uiObj, ObjectRef param) override;
    void CloseOtherWindow(std::string_view uiName);
};

} // namespace brumbix
