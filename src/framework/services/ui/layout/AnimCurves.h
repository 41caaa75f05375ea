#pragma once

#include "host/scene/Component.h"
#include "host/scene/Handle.h"
#include "host/tween/AnimationCurve.h"

namespace brumbix {

// Holds the spin wheel's easing curve for the code to find: the last one started is the Instance.
// Settings: "SpinCurve" (keys as AnimationCurve reads them).
class AnimCurves final : public host::CopyableComponent<AnimCurves> {
public:
    AnimCurves() = default;
    void ReadSettings(host::ComponentSettings& settings) override;

    // Null before any has started and once the last started is destroyed.
    static AnimCurves* Instance() { return s_Instance.Get(); }

    host::AnimationCurve SpinCurve;

protected:
    void OnStart() override;

private:
    static host::Handle<AnimCurves> s_Instance;
};

} // namespace brumbix
