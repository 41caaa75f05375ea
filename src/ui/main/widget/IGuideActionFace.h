#pragma once

namespace brumbix {

// What the tutorial presses: a widget (or panel) that acts as if the player had tapped it.
class IGuideActionFace {
public:
    virtual void GuideCallback() = 0;

protected:
    ~IGuideActionFace() = default;
};

} // namespace brumbix
