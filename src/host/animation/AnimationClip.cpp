#include "host/animation/AnimationClip.h"

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace brumbix::host {

namespace {

bool ReadKeys(const nlohmann::json& track, const char* key, std::vector<AnimationClip::Key>& out,
              std::string& error) {
    const auto found = track.find(key);
    if (found == track.end()) {
        return true;
    }
    if (!found->is_array()) {
        error = std::string("\"") + key + "\" must be a list of [time, x, y, z]";
        return false;
    }
    float last = -1.0f;
    for (const nlohmann::json& k : *found) {
        if (!k.is_array() || k.size() != 4 || !k[0].is_number() || !k[1].is_number() || !k[2].is_number() ||
            !k[3].is_number()) {
            error = std::string("a \"") + key + "\" key must be [time, x, y, z]";
            return false;
        }
        const float time = k[0].get<float>();
        if (time < last) {
            error = std::string("\"") + key + "\" keys must come in time order";
            return false;
        }
        last = time;
        out.push_back({time, {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()}});
    }
    return true;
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
    if (m_Loop && m_Length > 0.0f) {
        time = std::fmod(time, m_Length);
    }
    for (const Track& track : m_Tracks) {
        GameObject* node = track.path.empty() ? &root : root.Find(track.path);
        if (node == nullptr) {
            continue;
        }
        Transform& transform = node->GetTransform();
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

bool AnimationClip::Read(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a clip must be an object";
        return false;
    }
    m_Name = Text(json, "name");
    const auto length = json.find("length");
    if (length != json.end()) {
        if (!length->is_number() || length->get<float>() <= 0.0f) {
            error = "clip \"" + m_Name + "\": \"length\" must be a number above 0";
            return false;
        }
        m_Length = length->get<float>();
    }
    const auto loop = json.find("loop");
    m_Loop = loop != json.end() && loop->is_boolean() && loop->get<bool>();
    const auto tracks = json.find("tracks");
    if (tracks == json.end()) {
        return true;
    }
    if (!tracks->is_array()) {
        error = "clip \"" + m_Name + "\": \"tracks\" must be a list";
        return false;
    }
    for (const nlohmann::json& t : *tracks) {
        if (!t.is_object()) {
            error = "clip \"" + m_Name + "\": a track must be an object";
            return false;
        }
        Track track;
        track.path = Text(t, "path");
        if (!ReadKeys(t, "position", track.position, error) ||
            !ReadKeys(t, "rotation", track.rotation, error) || !ReadKeys(t, "scale", track.scale, error)) {
            error = "clip \"" + m_Name + "\": " + error;
            return false;
        }
        m_Tracks.push_back(std::move(track));
    }
    return true;
}

} // namespace brumbix::host
