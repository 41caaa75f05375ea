#pragma once

#include "host/Result.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace brumbix::host {

// One point of a curve: the value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    bool operator==(const Keyframe&) const = default;
};

// A keyframed curve that can be evaluated at any time: cubic Hermite segments between the keys, held at
// the first key's value before it and the last key's after it. An empty curve gives 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keeps the keys sorted by time; a key at the time of an existing one replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    bool Empty() const { return m_Keys.empty(); }

    float Evaluate(float time) const;

    // From a template's list of keys, each [time, value] or [time, value, inTangent, outTangent]. The
    // reason for anything else; the curve is then left empty.
    [[nodiscard]] Result<void> Read(const nlohmann::json& keys);

private:
    std::vector<Keyframe> m_Keys;
};

} // namespace brumbix::host
