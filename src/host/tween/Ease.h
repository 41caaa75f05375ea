#pragma once

#include <optional>
#include <string_view>

namespace brumbix::host {

// How a tween's progress is shaped over each run, from 0 at its start to 1 at its end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The shaped progress for t in 0..1: 0 at 0 and 1 at 1; the back and elastic eases overshoot between.
float EaseValue(Ease ease, float t);

// The ease of a template's name ("OutQuad"), none for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace brumbix::host
