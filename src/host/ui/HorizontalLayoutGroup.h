#pragma once

#include "host/ui/LayoutGroup.h"

namespace brumbix::host {

// Children from left to right (see LinearLayoutGroup).
class HorizontalLayoutGroup final : public CopyableComponent<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    HorizontalLayoutGroup() : CopyableComponent(0) {}
    void ReadSettings(ComponentSettings& settings) override;
};

} // namespace brumbix::host
