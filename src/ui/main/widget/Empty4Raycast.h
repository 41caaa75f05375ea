#pragma once

#include "host/ui/Graphic.h"

namespace brumbix {

// A graphic that draws nothing, so that it catches touches over its rectangle at no drawing cost.
//
// Template settings: "raycastTarget" (true).
class Empty4Raycast final : public host::CopyableComponent<Empty4Raycast, host::Graphic> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    void Populate(host::DrawContext& context, const host::RectTransform::Rect& rect) const override {
        (void)context;
        (void)rect;
    }
};

} // namespace brumbix
