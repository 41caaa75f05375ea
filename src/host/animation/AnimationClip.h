#pragma once

#include "host/Result.h"
#include "host/scene/Vector3.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brumbix::host {

class GameObject;

// Keyed transform motion of a tree: per node (a path from the animated object, "" for itself), local
// position, Euler angles and scale keys, each sampled with straight lines between keys and held past
// the ends. A channel without keys is left alone.
//
// Format: {"name": "Hop", "length": 0.6, "loop": false, "tracks": [
//     {"path": "", "position": [[0, 0, 0, 0], [0.3, 0, 0.4, 0], [0.6, 0, 0, 0]]} ]}
// each key is [time, x, y, z].
class AnimationClip {
public:
    struct Key {
        float time = 0.0f;
        Vector3 value;
    };
    struct Track {
        std::string path;
        std::vector<Key> position;
        std::vector<Key> rotation;
        std::vector<Key> scale;
    };

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    bool Loop() const { return m_Loop; }
    const std::vector<Track>& Tracks() const { return m_Tracks; }

    // Poses the tree under `root` at `time` seconds (wrapped for a looping clip).
    void Sample(GameObject& root, float time) const;

    static Vector3 Evaluate(const std::vector<Key>& keys, float time);
    // The reason when the JSON is not a clip.
    [[nodiscard]] Result<void> Read(const nlohmann::json& json);

private:
    std::string m_Name;
    float m_Length = 1.0f;
    bool m_Loop = false;
    std::vector<Track> m_Tracks;
};

} // namespace brumbix::host
