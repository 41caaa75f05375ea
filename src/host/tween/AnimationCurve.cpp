/*
 * Keeps a curve's keys in order of time and works out its value between them. The constructor and
 * Read both feed their keys through AddKey, which holds the order and the one-key-per-time rule
 * that Evaluate's search and division rest on. Read leaves the curve either fully loaded or empty.
 */
#include "host/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace brumbix::host {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys) {
        AddKey(key);
    }
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    // Two keys at one time would give Evaluate a zero span to divide by, so the later key takes
    // the earlier one's place.
    if (at != m_Keys.end() && at->time == key.time) {
        *at = key;
        return;
    }
    m_Keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) {
        return 0.0f;
    }
    // NaN compares false with everything and would send the search below to the end, so it is
    // caught here.
    if (std::isnan(time) || time <= m_Keys.front().time) {
        return m_Keys.front().value;
    }
    if (time >= m_Keys.back().time) {
        return m_Keys.back().value;
    }
    // The time is now strictly inside the keys, so next has a key before it and is not the end.
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the segment. With keys (0, 0)
    // and (2, 10), flat tangents and time 1, s and h01 are both 0.5 and the result is 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Result<void> AnimationCurve::Read(const nlohmann::json& keys) {
    m_Keys.clear();
    if (!keys.is_array()) {
        return Fail("a curve is a list of keys");
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const nlohmann::json& entry = keys[i];
        const bool shaped =
            entry.is_array() && (entry.size() == 2 || entry.size() == 4) &&
            std::all_of(entry.begin(), entry.end(), [](const auto& v) { return v.is_number(); });
        if (!shaped) {
            m_Keys.clear();
            return Fail("key " + std::to_string(i) + " is not [time, value] or [time, value, in, out]");
        }
        Keyframe key{entry[0].get<float>(), entry[1].get<float>()};
        if (entry.size() == 4) {
            key.inTangent = entry[2].get<float>();
            key.outTangent = entry[3].get<float>();
        }
        AddKey(key);
    }
    return {};
}

} // namespace brumbix::host
