/*
 * Turns JSON into keyed transform tracks and poses a GameObject tree from them. Read fills the
 * clip through ReadKeys, which refuses keys out of time order, and Evaluate relies on that order
 * when it searches a channel for the two keys around a time. Sample keeps no playback position, so
 * the caller passes the time on each call and may jump to any moment.
 */
#include "host/animation/AnimationClip.h"

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brumbix::host {

namespace {

Result<void> ReadKeys(const nlohmann::json& track, const char* key, std::vector<AnimationClip::Key>& out) {
    const auto found = track.find(key);
    if (found == track.end()) {
        return {};
    }
    if (!found->is_array()) {
        return Fail(std::string("\"") + key + "\" must be a list of [time, x, y, z]");
    }
    float last = -1.0f;
    for (const nlohmann::json& k : *found) {
        if (!k.is_array() || k.size() != 4 || !k[0].is_number() || !k[1].is_number() || !k[2].is_number() ||
            !k[3].is_number()) {
            return Fail(std::string("a \"") + key + "\" key must be [time, x, y, z]");
        }
        const float time = k[0].get<float>();
        // Equal times pass, which lets a channel jump: the first of the two keys ends one segment
        // and the second starts the next.
        if (time < last) {
            return Fail(std::string("\"") + key + "\" keys must come in time order");
        }
        last = time;
        out.push_back({time, {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()}});
    }
    return {};
}

std::string Text(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

Vector3 AnimationClip::Evaluate(const std::vector<Key>& keys, float time) {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    // The first key at or after the time ends the segment, so the key before it is earlier than
    // the time. With y 0 at 0 s and y 0.4 at 0.3 s, time 0.15 stops at i = 1, giving t = 0.5 and y
    // = 0.2.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
            return {a.value.x + (b.value.x - a.value.x) * t, a.value.y + (b.value.y - a.value.y) * t,
                    a.value.z + (b.value.z - a.value.z) * t};
        }
    }
    return keys.back().value;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    // Time 0.75 in a looping clip of length 0.6 becomes 0.15; unwrapped, it would only hold the
    // last key.
    if (m_Loop && m_Length > 0.0f) {
        time = std::fmod(time, m_Length);
    }
    for (const Track& track : m_Tracks) {
        GameObject* node = track.path.empty() ? &root : root.Find(track.path);
        if (node == nullptr) {
            continue;
        }
        Transform& transform = node->GetTransform();
        // Evaluate gives a default Vector3 for no keys, so calling it for an empty channel would
        // overwrite the node's own value.
        if (!track.position.empty()) {
            transform.SetLocalPosition(Evaluate(track.position, time));
        }
        if (!track.rotation.empty()) {
            transform.SetLocalEulerAngles(Evaluate(track.rotation, time));
        }
        if (!track.scale.empty()) {
            transform.SetLocalScale(Evaluate(track.scale, time));
        }
    }
}

// Fields are stored as they are read and tracks are added to those already held, so call this on a
// fresh clip and drop the clip if it fails.
Result<void> AnimationClip::Read(const nlohmann::json& json) {
    if (!json.is_object()) {
        return Fail("a clip must be an object");
    }
    m_Name = Text(json, "name");
    const auto length = json.find("length");
    if (length != json.end()) {
        if (!length->is_number() || length->get<float>() <= 0.0f) {
            return Fail("clip \"" + m_Name + "\": \"length\" must be a number above 0");
        }
        m_Length = length->get<float>();
    }
    const auto loop = json.find("loop");
    m_Loop = loop != json.end() && loop->is_boolean() && loop->get<bool>();
    const auto tracks = json.find("tracks");
    if (tracks == json.end()) {
        return {};
    }
    if (!tracks->is_array()) {
        return Fail("clip \"" + m_Name + "\": \"tracks\" must be a list");
    }
    for (const nlohmann::json& t : *tracks) {
        if (!t.is_object()) {
            return Fail("clip \"" + m_Name + "\": a track must be an object");
        }
        Track track;
        track.path = Text(t, "path");
        // The pointers aim into the local track, so its channels must be filled before it is moved
        // into m_Tracks.
        for (auto [key, keys] : {std::pair{"position", &track.position},
                                 std::pair{"rotation", &track.rotation}, std::pair{"scale", &track.scale}}) {
            if (const Result<void> read = ReadKeys(t, key, *keys); !read) {
                return Fail("clip \"" + m_Name + "\": " + read.error());
            }
        }
        m_Tracks.push_back(std::move(track));
    }
    return {};
}

} // namespace brumbix::host
