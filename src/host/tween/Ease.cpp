/*
 * Turns linear progress into eased progress and finds an ease by its name. EaseValue pins both
 * ends, then picks a formula by the enum. Most in-and-out forms are built by InOut from the
 * matching "in" curve, and the bounce forms all come from OutBounce. EaseFromName searches a fixed
 * table that has to be kept in step with the enum; nothing here holds state.
 */
#include "host/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace brumbix::host {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// InOut halves the dip of the curve it is given, so this larger constant makes up for it: the dip
// is about 0.1 below 0 with kBack in InBack and with this one in InOutBack.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, each later one lower in width and height. At t = 1/d the first
// gives n/(d*d) = 1, and the second gives n * (0.5/d)^2 + 0.75 = 0.25 + 0.75 = 1, so there is no
// jump. Changing one constant alone breaks these joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Plays the "in" curve at half size up to the middle, then the same curve turned round. With a
// square, t = 0.25 gives 0.25 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The halves meet
// at 0.5 as long as in(1) is 1.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float Power(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

// The size must equal the number of rows: a spare slot would hold an empty name paired with
// Linear, the enum's zero value, and an empty name would then be found.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

} // namespace

float EaseValue(Ease ease, float t) {
    // The ends are returned exactly because some formulas only come near them: InExpo at 0 would
    // give 2^-10, about 0.001, and OutExpo at 1 about 0.999.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
        return Power(t, 2);
    case Ease::OutQuad:
        return 1.0f - Power(1.0f - t, 2);
    case Ease::InOutQuad:
        return InOut(t, [](float x) { return Power(x, 2); });
    case Ease::InCubic:
        return Power(t, 3);
    case Ease::OutCubic:
        return 1.0f - Power(1.0f - t, 3);
    case Ease::InOutCubic:
        return InOut(t, [](float x) { return Power(x, 3); });
    case Ease::InQuart:
        return Power(t, 4);
    case Ease::OutQuart:
        return 1.0f - Power(1.0f - t, 4);
    case Ease::InOutQuart:
        return InOut(t, [](float x) { return Power(x, 4); });
    case Ease::InQuint:
        return Power(t, 5);
    case Ease::OutQuint:
        return 1.0f - Power(1.0f - t, 5);
    case Ease::InOutQuint:
        return InOut(t, [](float x) { return Power(x, 5); });
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return InOut(t, [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); });
    case Ease::InCirc:
        // A quarter of a unit circle: t = 0.6 gives 1 - 0.8 = 0.2.
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return InOut(t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
    case Ease::InBack:
        // Negative while t is below kBack / (kBack + 1), about 0.63; that is the pull back before
        // the move. At t = 0.5 it gives about -0.088.
        return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::InOutBack:
        return InOut(t, [](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); });
    case Ease::InElastic:
        // A sine of period 0.3 under a growing envelope. The extra 0.075 is a quarter period, so
        // at t = 1 the sine is -1 and the result lands on 1.
        return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * kPi) / 0.3f);
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t - 0.075f) * (2.0f * kPi) / 0.3f) + 1.0f;
    case Ease::InOutElastic:
        return InOut(t, [](float x) {
            return x <= 0.0f
                       ? 0.0f
                       : -std::pow(2.0f, 10.0f * (x - 1.0f)) * std::sin((x - 1.075f) * (2.0f * kPi) / 0.3f);
        });
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    // Reached only by a value outside the enumerators, which is then treated as linear.
    return t;
}

// The match is exact, so case counts: "outquad" finds nothing.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [entry, ease] : kNames) {
        if (entry == name) {
            return ease;
        }
    }
    return std::nullopt;
}

} // namespace brumbix::host
