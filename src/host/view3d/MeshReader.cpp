/*
 * Turns mesh JSON into a Mesh, refusing the whole document at the first thing wrong in it.
 * ParseMesh parses the bytes and passes the document to ReadMesh, which runs one Reader over it.
 * The Reader gathers each group's listed vertices, listed triangles, boxes and cylinders, in that
 * order, into two scratch vectors and then adds them to the mesh. A failure stores its message and
 * travels up as false or null until ReadMesh makes a failed result of it; JSON library exceptions
 * are turned into the same kind of result.
 */
#include "host/view3d/MeshReader.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace brumbix::host {

namespace {

using Json = nlohmann::json;

// Far above any vehicle; a bound so that a damaged file cannot exhaust memory.
constexpr std::size_t kMaxVertices = 1u << 20;
// Bounds what one cylinder may ask for: at 128 sides ReadCylinders checks room for 2 * 128 + 2 =
// 258 vertices.
constexpr int kMaxSides = 128;

// The top level takes the group keys as well as "groups", because it can hold the first group's
// geometry itself. A key that is read below but not listed here is refused by UnknownKey before it
// is reached.
constexpr std::array kMeshKeys{"name", "vertices", "triangles", "boxes", "cylinders", "groups"};
constexpr std::array kGroupKeys{"name", "vertices", "triangles", "boxes", "cylinders"};
constexpr std::array kBoxKeys{"center", "size", "rotation"};
constexpr std::array kCylinderKeys{"center", "radius", "length", "axis", "sides", "rotation"};

// The first key of json that is not among keys.
template <std::size_t N>
std::optional<std::string> UnknownKey(const Json& json, const std::array<const char*, N>& keys) {
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const char* k : keys) {
            known = known || key == k;
        }
        if (!known) {
            return key;
        }
    }
    return std::nullopt;
}

// Serves one mesh: m_Error keeps the first failure and is not cleared, so another document needs a
// new Reader.
class Reader {
public:
    explicit Reader(std::string_view assetName) : m_Asset(assetName) {}

    // Null means that Fail has been called and Error() holds the reason. A partly filled mesh is
    // dropped on failure and not handed out.
    std::shared_ptr<const Mesh> Read(const Json& json) {
        if (!json.is_object()) {
            Fail("", "a mesh must be a JSON object");
            return nullptr;
        }
        if (const auto key = UnknownKey(json, kMeshKeys)) {
            Fail("", "unknown key \"" + *key + "\"");
            return nullptr;
        }
        std::string name;
        if (auto found = json.find("name"); found != json.end()) {
            if (!found->is_string()) {
                Fail("", "\"name\" must be a text");
                return nullptr;
            }
            name = found->get<std::string>();
        }
        auto mesh = std::make_shared<Mesh>(name);
        std::set<std::string, std::less<>> names;
        if (json.contains("vertices") || json.contains("triangles") || json.contains("boxes") ||
            json.contains("cylinders")) {
            // The first group takes the mesh's name, which is then used up: with "name": "Car01"
            // and top-level "boxes", a later group "Car01" is a duplicate. Without top-level
            // geometry there is no such group and the name stays free.
            names.insert(name);
            if (!ReadGroup(json, name, name.empty() ? "the first group" : "group \"" + name + "\"", *mesh)) {
                return nullptr;
            }
        }
        auto groups = json.find("groups");
        if (groups == json.end()) {
            // A document with neither geometry nor groups is valid and gives a mesh without
            // groups.
            return mesh;
        }
        if (!groups->is_array()) {
            Fail("", "\"groups\" must be an array");
            return nullptr;
        }
        std::size_t index = 0;
        for (const Json& group : *groups) {
            // Counted from 0, and used in messages until the group's own name is known to be good.
            const std::string where = "group " + std::to_string(index++);
            if (!group.is_object()) {
                Fail(where, "must be a JSON object");
                return nullptr;
            }
            if (const auto key = UnknownKey(group, kGroupKeys)) {
                Fail(where, "unknown key \"" + *key + "\"");
                return nullptr;
            }
            auto groupName = group.find("name");
            if (groupName == group.end() || !groupName->is_string()) {
                Fail(where, "needs a \"name\" text");
                return nullptr;
            }
            const std::string text = groupName->get<std::string>();
            if (!names.insert(text).second) {
                Fail(where, "a second group named \"" + text + "\"");
                return nullptr;
            }
            if (!ReadGroup(group, text, where + " (" + text + ")", *mesh)) {
                return nullptr;
            }
        }
        return mesh;
    }

    const std::string& Error() const { return m_Error; }

private:
    // The order of the readers matters. Triangles are checked against the vertices read just
    // before them, and shapes append their corners afterwards, so a listed triangle can name only
    // listed vertices.
    bool ReadGroup(const Json& json, const std::string& name, const std::string& where, Mesh& mesh) {
        m_Vertices.clear();
        m_Triangles.clear();
        if (!ReadVertices(json, where) || !ReadTriangles(json, where) || !ReadBoxes(json, where) ||
            !ReadCylinders(json, where)) {
            return false;
        }
        // The readers bound one group; this bounds the sum over all groups. Two groups of 600000
        // vertices each pass their own check against 1048576, but the second is refused here at
        // 1200000.
        if (mesh.Vertices().size() + m_Vertices.size() > kMaxVertices) {
            return Fail(where, "more than " + std::to_string(kMaxVertices) + " vertices in the mesh");
        }
        // Indices go in relative to the group, as AddGroup expects; ReadTriangles has already held
        // the listed ones below the vertex count.
        mesh.AddGroup(name, m_Vertices, m_Triangles);
        return true;
    }

    bool ReadVertices(const Json& json, const std::string& where) {
        auto list = json.find("vertices");
        if (list == json.end()) {
            return true;
        }
        if (!list->is_array()) {
            return Fail(where, "\"vertices\" must be an array");
        }
        // Checked before the loop, so that an oversized list is refused without being copied
        // first.
        if (list->size() > kMaxVertices) {
            return Fail(where, "more than " + std::to_string(kMaxVertices) + " vertices");
        }
        std::size_t index = 0;
        for (const Json& item : *list) {
            Vector3 v;
            if (!Point(item, v)) {
                return Fail(where, "vertex " + std::to_string(index) + " must be three finite numbers");
            }
            m_Vertices.push_back(v);
            ++index;
        }
        return true;
    }

    bool ReadTriangles(const Json& json, const std::string& where) {
        auto list = json.find("triangles");
        if (list == json.end()) {
            return true;
        }
        if (!list->is_array()) {
            return Fail(where, "\"triangles\" must be an array");
        }
        // Taken before any shape is appended, so it counts the listed vertices alone: with 4 of
        // them, index 4 is refused even if a box follows.
        const std::size_t count = m_Vertices.size();
        std::size_t index = 0;
        for (const Json& item : *list) {
            const std::string what = "triangle " + std::to_string(index++);
            if (!item.is_array() || item.size() != 3) {
                return Fail(where, what + " must be three vertex indices");
            }
            std::uint32_t corner[3] = {};
            for (std::size_t k = 0; k < 3; ++k) {
                // The parser stores whole numbers without a minus sign as unsigned, so this turns
                // away -1 and 1.0. A document built in code must hold its indices as unsigned
                // values too.
                if (!item[k].is_number_unsigned()) {
                    return Fail(where, what + " must be three vertex indices");
                }
                const auto value = item[k].get<std::uint64_t>();
                if (value >= count) {
                    return Fail(where, what + " names vertex " + std::to_string(value) + " of " +
                                           std::to_string(count));
                }
                // The narrowing loses nothing: value is below count, which ReadVertices keeps to
                // at most kMaxVertices.
                corner[k] = static_cast<std::uint32_t>(value);
            }
            m_Triangles.push_back({corner[0], corner[1], corner[2]});
        }
        return true;
    }

    bool ReadBoxes(const Json& json, const std::string& where) {
        auto list = json.find("boxes");
        if (list == json.end()) {
            return true;
        }
        if (!list->is_array()) {
            return Fail(where, "\"boxes\" must be an array");
        }
        std::size_t index = 0;
        for (const Json& box : *list) {
            const std::string what = where + " box " + std::to_string(index++);
            if (!box.is_object()) {
                return Fail(what, "must be a JSON object");
            }
            if (const auto key = UnknownKey(box, kBoxKeys)) {
                return Fail(what, "unknown key \"" + *key + "\"");
            }
            // These are the defaults, as Field leaves its target alone when the key is missing: a
            // box without "size" measures 1 on each axis.
            Vector3 center, size{1, 1, 1}, rotation;
            if (!Field(box, "center", center, what) || !Field(box, "size", size, what) ||
                !Field(box, "rotation", rotation, what)) {
                return false;
            }
            // Zero is allowed, so a box may be flat.
            if (size.x < 0 || size.y < 0 || size.z < 0) {
                return Fail(what, "\"size\" must not be negative");
            }
            // Asked before the shape is built, so that a long list of boxes stops at the limit
            // instead of growing the vectors past it.
            if (!Room(8, what)) {
                return false;
            }
            AppendBox(m_Vertices, m_Triangles, center, size, rotation);
        }
        return true;
    }

    bool ReadCylinders(const Json& json, const std::string& where) {
        auto list = json.find("cylinders");
        if (list == json.end()) {
            return true;
        }
        if (!list->is_array()) {
            return Fail(where, "\"cylinders\" must be an array");
        }
        std::size_t index = 0;
        for (const Json& cylinder : *list) {
            const std::string what = where + " cylinder " + std::to_string(index++);
            if (!cylinder.is_object()) {
                return Fail(what, "must be a JSON object");
            }
            if (const auto key = UnknownKey(cylinder, kCylinderKeys)) {
                return Fail(what, "unknown key \"" + *key + "\"");
            }
            Vector3 center, rotation;
            float radius = 0.5f, length = 1.0f;
            if (!Field(cylinder, "center", center, what) || !Field(cylinder, "rotation", rotation, what) ||
                !Number(cylinder, "radius", radius, what) || !Number(cylinder, "length", length, what)) {
                return false;
            }
            if (radius < 0 || length < 0) {
                return Fail(what, "\"radius\" and \"length\" must not be negative");
            }
            int axis = 1;
            if (auto found = cylinder.find("axis"); found != cylinder.end()) {
                const std::string text = found->is_string() ? found->get<std::string>() : std::string();
                if (text != "x" && text != "y" && text != "z") {
                    return Fail(what, "\"axis\" must be \"x\", \"y\" or \"z\"");
                }
                // The three letters have consecutive codes, so "x", "y" and "z" give 0, 1 and 2,
                // the axis numbers AppendCylinder takes.
                axis = text[0] - 'x';
            }
            int sides = 16;
            if (auto found = cylinder.find("sides"); found != cylinder.end()) {
                // The range is checked in 64 bits before the value becomes an int: 4294967312
                // would narrow to 16 on a 32-bit int, but is refused here. 16.0 is refused as
                // well, being stored as a floating-point number.
                if (!found->is_number_integer() || found->get<std::int64_t>() < 3 ||
                    found->get<std::int64_t>() > kMaxSides) {
                    return Fail(what,
                                "\"sides\" must be a whole number from 3 to " + std::to_string(kMaxSides));
                }
                sides = found->get<int>();
            }
            if (!Room(2 * static_cast<std::size_t>(sides) + 2, what)) {
                return false;
            }
            AppendCylinder(m_Vertices, m_Triangles, center, radius, length, axis, sides, rotation);
        }
        return true;
    }

    // Counts what the current group holds so far, listed vertices and earlier shapes together.
    // Reaching kMaxVertices exactly is still allowed.
    bool Room(std::size_t more, const std::string& where) {
        if (m_Vertices.size() + more > kMaxVertices) {
            return Fail(where, "more than " + std::to_string(kMaxVertices) + " vertices");
        }
        return true;
    }

    // Leaves out untouched on failure.
    static bool Finite(const Json& value, float& out) {
        if (!value.is_number()) {
            return false;
        }
        const double number = value.get<double>();
        // Compared as a double, before the cast: 1e39 is a fine double but beyond the float range.
        // The negated form also refuses NaN, for which every such comparison is false.
        if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
            return false;
        }
        out = static_cast<float>(number);
        return true;
    }

    // May write part of out before failing: [1, 2, "a"] sets x and y and then gives false. The
    // callers give up on the mesh in that case, so the half-read value is not used.
    static bool Point(const Json& value, Vector3& out) {
        return value.is_array() && value.size() == 3 && Finite(value[0], out.x) && Finite(value[1], out.y) &&
               Finite(value[2], out.z);
    }

    // A missing key is a success that leaves out as it was, so the caller sets the default
    // beforehand. Number works the same way for a single value.
    bool Field(const Json& json, const char* key, Vector3& out, const std::string& where) {
        auto found = json.find(key);
        if (found == json.end()) {
            return true;
        }
        if (!Point(*found, out)) {
            return Fail(where, std::string("\"") + key + "\" must be three finite numbers");
        }
        return true;
    }

    bool Number(const Json& json, const char* key, float& out, const std::string& where) {
        auto found = json.find(key);
        if (found == json.end()) {
            return true;
        }
        if (!Finite(*found, out)) {
            return Fail(where, std::string("\"") + key + "\" must be a finite number");
        }
        return true;
    }

    // Returns false so that a check can report and leave in one statement. Only the first message
    // is kept. With asset "Car01", where "group 0 (Body) box 2" and what "must be a JSON object",
    // it reads: Mesh "Car01": group 0 (Body) box 2: must be a JSON object.
    bool Fail(const std::string& where, const std::string& what) {
        if (m_Error.empty()) {
            m_Error = "Mesh \"" + m_Asset + "\": " + (where.empty() ? what : where + ": " + what);
        }
        return false;
    }

    std::string m_Asset;
    std::string m_Error;
    // Scratch for the group being read. ReadGroup empties both at its start, so one group's
    // geometry does not run into the next, while their capacity is reused.
    std::vector<Vector3> m_Vertices;
    std::vector<MeshTriangle> m_Triangles;
};

} // namespace

MeshLoad ReadMesh(std::string_view assetName, const nlohmann::json& json) {
    Reader reader(assetName);
    std::shared_ptr<const Mesh> mesh;
    // Reader checks types before it converts values; an exception the JSON library still throws
    // becomes a failed result here.
    try {
        mesh = reader.Read(json);
    } catch (const Json::exception& e) {
        return host::Fail("Mesh \"" + std::string(assetName) + "\": " + e.what());
    }
    if (!mesh) {
        return host::Fail(reader.Error());
    }
    return mesh;
}

MeshLoad ParseMesh(std::string_view assetName, std::string_view bytes) {
    Json json;
    try {
        // Caught apart from ReadMesh, so that broken syntax is told from a well-formed document
        // that is not a mesh.
        json = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        return host::Fail("Mesh \"" + std::string(assetName) + "\": not valid JSON (" + e.what() + ")");
    }
    return ReadMesh(assetName, json);
}

} // namespace brumbix::host
