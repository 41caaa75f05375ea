#pragma once

#include "host/ui/LayoutGroup.h"

namespace brumbix::host {

// Children from top to bottom (see LinearLayoutGroup).
class VerticalLayoutGroup final : public CopyableComponent<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup() : CopyableComponent(1) {}
    void ReadSettings(ComponentSettings& settings) override;
};

} // namespace brumbix::host
