// brumbix_vehicles --out FOLDER [--parts FOLDER]
//
// Writes every vehicle model as FOLDER/<Name>.prefab: a tree of part groups, each carrying its build-up
// list, with one box-and-cylinder mesh per renderer. Each model is moved so that it stands on y = 0
// about its own vertical centre line, and shrunk (never grown) to the stage every role shares, so
// that it turns in place and fits the view. Painted pieces carry the car body look that paint strings
// write to; the root carries the shared animator controller, and two tap boxes (body and hand) sit on
// the "Actor" layer. With --parts, every refit model goes to FOLDER/<model path>.prefab, placed and
// shrunk as its vehicle is.
#include "Vehicles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using brumbix::tools::Box;
using brumbix::tools::Cylinder;
using brumbix::tools::Group;
using brumbix::tools::Piece;
using brumbix::tools::Refit;
using brumbix::tools::Vehicle;
using Json = nlohmann::ordered_json;
using Vec3 = std::array<double, 3>;

// The stage every model is fitted to: the radius it sweeps as it turns, and its height.
constexpr double kStageRadius = 1.1;
// In the same units as the builders' measures. The height is what limits the mech, while the cars
// are limited by the radius.
constexpr double kStageHeight = 1.4;
constexpr int kActorLayer = 8;
constexpr const char* kPaintShader = "VorsketShader/car/carMainBody_decal";
constexpr const char* kFlashShader = "VorsketShader/UNLIT/fx_glows";

// Starts inside out, with min above max, so the first Add replaces both ends whatever its
// position. This holds for coordinates well within 1e9.
struct Bounds {
    Vec3 min{1e9, 1e9, 1e9};
    Vec3 max{-1e9, -1e9, -1e9};
    // Takes half extents and not full sizes, so callers that hold a min and max pair must halve
    // the difference first.
    void Add(const Vec3& center, const Vec3& half) {
        for (int a = 0; a < 3; ++a) {
            min[a] = std::min(min[a], center[a] - half[a]);
            max[a] = std::max(max[a], center[a] + half[a]);
        }
    }
    // Testing one axis is enough because Add updates all three together.
    bool Empty() const { return min[0] > max[0]; }
};

Vec3 HalfOf(const Box& b) {
    if (b.rotation == Vec3{0, 0, 0}) {
        return {b.size[0] / 2, b.size[1] / 2, b.size[2] / 2};
    }
    // A turned box stays within the sphere of its half diagonal.
    const double r = std::sqrt(b.size[0] * b.size[0] + b.size[1] * b.size[1] + b.size[2] * b.size[2]) / 2;
    // The result is the same on the three axes and is looser than the true box. The roadster's
    // windshield, 1.4 by 0.42 by 0.04, gets about 0.731, so it counts as reaching y = 1.68 and
    // sets that car's measured height.
    return {r, r, r};
}

Vec3 HalfOf(const Cylinder& c) {
    Vec3 half{c.radius, c.radius, c.radius};
    // Half the length goes on the cylinder's own axis and the radius stays on the other two. A
    // tyre of radius 0.34 and width 0.24 along x gives {0.12, 0.34, 0.34}. An axis letter other
    // than x or y is taken as z.
    half[c.axis == 'x' ? 0 : c.axis == 'y' ? 1 : 2] = c.length / 2;
    return half;
}

// A group without shapes returns bounds that are still Empty, which the callers check before using
// them.
Bounds BoundsOf(const Group& group) {
    Bounds bounds;
    for (const Piece& piece : group.pieces) {
        for (const Box& b : piece.boxes) {
            bounds.Add(b.center, HalfOf(b));
        }
        for (const Cylinder& c : piece.cylinders) {
            bounds.Add(c.center, HalfOf(c));
        }
    }
    return bounds;
}

// Moves the vehicle onto the stage's centre line and floor and shrinks it to the stage.
Vehicle Fitted(Vehicle vehicle) {
    // Gathered from the groups alone, plain ones included. Refits are left out so that the size of
    // a vehicle does not depend on which refits exist.
    Bounds all;
    for (const Group& group : vehicle.groups) {
        const Bounds b = BoundsOf(group);
        if (!b.Empty()) {
            all.Add({(b.min[0] + b.max[0]) / 2, (b.min[1] + b.max[1]) / 2, (b.min[2] + b.max[2]) / 2},
                    {(b.max[0] - b.min[0]) / 2, (b.max[1] - b.min[1]) / 2, (b.max[2] - b.min[2]) / 2});
        }
    }
    // x and z use the midpoint, but y uses the lowest point, which is what puts the model on the
    // floor instead of centring it there.
    const Vec3 origin{(all.min[0] + all.max[0]) / 2, all.min[1], (all.min[2] + all.max[2]) / 2};
    const double halfX = (all.max[0] - all.min[0]) / 2;
    const double halfZ = (all.max[2] - all.min[2]) / 2;
    // Half the footprint's diagonal, since the corners swing out furthest when the model turns.
    // Using the larger half side would let them leave the stage.
    const double sweep = std::sqrt(halfX * halfX + halfZ * halfZ);
    const double height = all.max[1] - all.min[1];
    // The tightest limit wins, and the 1.0 prevents growing. The roadster has halves of 0.86 and
    // 1.92, so a sweep of about 2.104 and a scale of 1.1 / 2.104, about 0.523; its height would
    // have allowed 0.833. The vehicle needs at least one shape, as the height of bounds still
    // inside out is negative.
    const double scale = std::min({1.0, kStageRadius / sweep, kStageHeight / height});
    // The origin is subtracted before scaling because it is measured in unscaled units. Sizes are
    // only scaled, and rotations are left alone, since one scale on all axes keeps angles.
    const auto place = [&](Vec3& p) {
        for (int a = 0; a < 3; ++a) {
            p[a] = (p[a] - origin[a]) * scale;
        }
    };
    const auto placePiece = [&](Piece& piece) {
        for (Box& b : piece.boxes) {
            place(b.center);
            for (double& s : b.size) {
                s *= scale;
            }
        }
        for (Cylinder& c : piece.cylinders) {
            place(c.center);
            c.radius *= scale;
            c.length *= scale;
        }
    };
    for (Group& group : vehicle.groups) {
        std::for_each(group.pieces.begin(), group.pieces.end(), placePiece);
    }
    // Refits sit where the groups they replace sit, so they move and shrink with them.
    for (Refit& refit : vehicle.refits) {
        std::for_each(refit.pieces.begin(), refit.pieces.end(), placePiece);
    }
    return vehicle;
}

bool IsPaint(const Piece& piece) {
    // The look's name decides, not the piece's or the group's: the mech's shoulder armor group
    // uses TitanAccent and is therefore not painted.
    const std::string& name = piece.look.name;
    const auto endsWith = [&name](const std::string& tail) {
        // The length test must come first: for a name shorter than the tail the unsigned
        // subtraction would wrap round to a huge position, and compare would throw.
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return endsWith("Paint") || endsWith("Armor");
}

// The group a tap on the hand plays: the mech's hands, else the wheels.
bool IsHand(const Group& group) {
    for (const Piece& piece : group.pieces) {
        // Whole names are compared, so the spare wheel's Tyre does not count. One match claims the
        // whole group, which brings the rims into the box with the tyres.
        if (piece.name == "Fists" || piece.name == "Tyres") {
            return true;
        }
    }
    return false;
}

// A key is the time followed by three values for the channel, so {0.25, 0, 0.35, 0} in a position
// track means y = 0.35 at time 0.25.
Json Keys(std::initializer_list<std::array<double, 4>> keys) {
    Json out = Json::array();
    for (const auto& k : keys) {
        out.push_back(Json::array({k[0], k[1], k[2], k[3]}));
    }
    return out;
}

Json Clip(const std::string& name, double length, bool loop, const char* channel, Json keys) {
    Json track;
    track["path"] = "";
    track[channel] = std::move(keys);
    return Json{{"name", name}, {"length", length}, {"loop", loop}, {"tracks", Json::array({track})}};
}

// The pairs are a state's value and its weight. Sound 0 means none, and the key is then left out.
Json Behaviour(int type, int delay, int sound, std::initializer_list<std::array<int, 2>> actions) {
    Json list = Json::array();
    for (const auto& a : actions) {
        list.push_back(Json::array({a[0], a[1]}));
    }
    Json b{{"type", "ActionParamBehaviour"}, {"actionType", type}, {"delayTime", delay}};
    if (sound > 0) {
        b["sound"] = sound;
    }
    b["actions"] = list;
    return b;
}

// A null behaviour, as Json() gives, leaves the key out altogether.
Json State(const std::string& name, int value, Json clip, Json behaviour) {
    Json state{{"name", name}, {"value", value}, {"clip", std::move(clip)}};
    if (!behaviour.is_null()) {
        state["behaviours"] = Json::array({std::move(behaviour)});
    }
    return state;
}

// The one controller every model plays: the idle cycle picks its next move by weight, taps and the
// finished role's moves go back to it, and the advance show spins until its finish hops.
Json Controller() {
    constexpr int kRandomIdle = 1;
    constexpr int kRandomAction = 2;
    constexpr int kSoundAction1 = 21;
    constexpr int kSoundAction2 = 22;
    constexpr int kSoundAction3 = 23;
    Json states = Json::array();
    states.push_back(State("Default", 1, Clip("Rest", 0.2, false, "position", Keys({{0, 0, 0, 0}})),
                           Behaviour(kRandomIdle, 0, 0, {{2, 1}})));
    // The weights 5, 3 and 2 add up to 10: idling again has half the share, the jump three tenths
    // and the attack two tenths. The first numbers must match the values given to those states
    // here.
    states.push_back(State(
        "Idle", 2, Clip("Bob", 2.0, true, "position", Keys({{0, 0, 0, 0}, {1, 0, 0.03, 0}, {2, 0, 0, 0}})),
        Behaviour(kRandomAction, 8000, 0, {{2, 5}, {3, 3}, {6, 2}})));
    states.push_back(State("Jump", 3,
                           Clip("Hop", 0.6, false, "position",
                                Keys({{0, 0, 0, 0}, {0.25, 0, 0.35, 0}, {0.5, 0, 0, 0}, {0.6, 0, 0.03, 0}})),
                           Behaviour(kRandomIdle, 0, kSoundAction1, {{2, 1}})));
    states.push_back(State(
        "ClickBody", 4,
        Clip("Squash", 0.4, false, "scale", Keys({{0, 1, 1, 1}, {0.15, 1.06, 0.9, 1.06}, {0.4, 1, 1, 1}})),
        Behaviour(kRandomIdle, 0, kSoundAction3, {{2, 1}})));
    states.push_back(State("ClickHand", 5,
                           Clip("Swing", 0.5, false, "rotation",
                                Keys({{0, 0, 0, 0}, {0.15, 0, 0, 6}, {0.35, 0, 0, -6}, {0.5, 0, 0, 0}})),
                           Behaviour(kRandomIdle, 0, kSoundAction3, {{2, 1}})));
    states.push_back(State("Attack", 6,
                           Clip("Lunge", 0.7, false, "position",
                                Keys({{0, 0, 0, 0}, {0.2, 0, 0, -0.12}, {0.4, 0, 0, 0.3}, {0.7, 0, 0, 0}})),
                           Behaviour(kRandomIdle, 0, kSoundAction2, {{2, 1}})));
    // Loops and carries no behaviour, so nothing in this data leads out of it. The turn ends at
    // 360, the same pose as 0, so the loop has no visible jump.
    states.push_back(State("AdvanceShow", 100,
                           Clip("Spin", 1.5, true, "rotation", Keys({{0, 0, 0, 0}, {1.5, 0, 360, 0}})),
                           Json()));
    states.push_back(
        State("AdvanceShowFinish", 101,
              Clip("Land", 0.6, false, "position", Keys({{0, 0, 0.4, 0}, {0.4, 0, 0, 0}, {0.6, 0, 0.02, 0}})),
              Behaviour(kRandomIdle, 0, kSoundAction1, {{2, 1}})));
    // The entry is the value of the Default state, so renumbering that state means changing it
    // here too.
    return Json{{"parameter", "Action"}, {"entry", 1}, {"states", states}};
}

// The action passed in is the value of a controller state: 4 plays ClickBody and 5 plays
// ClickHand. The bounds must not be Empty, or the size would come out negative.
Json Collider(const std::string& name, const Bounds& bounds, int action) {
    const Json center = Json::array({(bounds.min[0] + bounds.max[0]) / 2, (bounds.min[1] + bounds.max[1]) / 2,
                                     (bounds.min[2] + bounds.max[2]) / 2});
    const Json size = Json::array(
        {bounds.max[0] - bounds.min[0], bounds.max[1] - bounds.min[1], bounds.max[2] - bounds.min[2]});
    Json node;
    node["name"] = name;
    node["layer"] = kActorLayer;
    node["components"] = Json::array({Json{{"type", "BoxCollider"}, {"center", center}, {"size", size}},
                                      Json{{"type", "HumanColliderAction"}, {"humanAnim", action}}});
    return node;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "brumbix_vehicles: %s\n", message.c_str());
    return 1;
}

// Rounds to three decimals. The cast cuts towards zero, so half a unit is first added away from
// zero: -0.0126 becomes -12.6, then -13.1, then -13, and is written as -0.013.
Json Round(const std::array<double, 3>& v) {
    Json out = Json::array();
    for (double x : v) {
        // Two decimals are enough and keep the files readable.
        out.push_back(static_cast<double>(static_cast<long long>(x * 1000.0 + (x < 0 ? -0.5 : 0.5))) /
                      1000.0);
    }
    return out;
}

Json MeshOf(const std::string& name, const Piece& piece) {
    Json mesh;
    mesh["name"] = name;
    if (!piece.boxes.empty()) {
        Json boxes = Json::array();
        for (const Box& b : piece.boxes) {
            Json box;
            box["center"] = Round(b.center);
            box["size"] = Round(b.size);
            // Left out when exactly zero, the same test HalfOf uses to decide whether a box is
            // turned.
            if (b.rotation != std::array<double, 3>{0, 0, 0}) {
                box["rotation"] = Round(b.rotation);
            }
            boxes.push_back(box);
        }
        mesh["boxes"] = boxes;
    }
    if (!piece.cylinders.empty()) {
        Json cylinders = Json::array();
        for (const Cylinder& c : piece.cylinders) {
            Json cylinder;
            cylinder["center"] = Round(c.center);
            // Round works on three numbers, so the single value is wrapped and taken out again to
            // get the same rounding as the positions.
            cylinder["radius"] = Round({c.radius, 0, 0})[0];
            cylinder["length"] = Round({c.length, 0, 0})[0];
            // Made into a string because the JSON library would store a bare char as a number.
            cylinder["axis"] = std::string(1, c.axis);
            cylinder["sides"] = c.sides;
            cylinders.push_back(cylinder);
        }
        mesh["cylinders"] = cylinders;
    }
    return mesh;
}

Json MaterialOf(const Piece& piece) {
    Json material;
    material["name"] = piece.look.name;
    material["shader"] = piece.look.shader;
    Json color = Json::array();
    for (double x : piece.look.color) {
        color.push_back(x);
    }
    // The look names the property, so glass writes glassColor and the other looks _Color. Colours
    // are not rounded.
    material["properties"][piece.look.property] = color;
    return material;
}

void Indent(std::ostream& out, int depth) {
    for (int i = 0; i < depth; ++i) {
        out << '\t';
    }
}

// Objects one key a line; each component on one line of its own.
void WriteObject(std::ostream& out, const Json& object, int depth) {
    Indent(out, depth);
    out << "{\n";
    // Counts down the keys so that the last one gets no comma, which JSON does not allow.
    std::size_t left = object.size();
    for (const auto& [key, value] : object.items()) {
        Indent(out, depth + 1);
        out << Json(key).dump() << ": ";
        // Only children are written by calling this function again, one level deeper. Components
        // are dumped whole on one line, however much mesh data they hold.
        if (key == "children" || key == "components") {
            out << "[\n";
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (key == "children") {
                    WriteObject(out, value[i], depth + 2);
                } else {
                    Indent(out, depth + 2);
                    out << value[i].dump();
                }
                out << (i + 1 < value.size() ? ",\n" : "\n");
            }
            Indent(out, depth + 1);
            out << "]";
        } else {
            out << value.dump();
        }
        out << (--left > 0 ? ",\n" : "\n");
    }
    Indent(out, depth);
    out << "}";
}

Json VehicleTree(const Vehicle& vehicle) {
    Json root;
    // The JSON type keeps keys in the order they are set, so the order of the assignments here is
    // the order in the file.
    root["name"] = vehicle.name;
    root["components"] = Json::array({Json{{"type", "HumanAnimatorController"}},
                                      Json{{"type", "Animator"}, {"controller", Controller()}}});
    Json children = Json::array();
    Bounds body;
    Bounds hand;
    for (const Group& group : vehicle.groups) {
        const Bounds b = BoundsOf(group);
        if (!b.Empty()) {
            // Groups are sorted into two boxes by a reference, so the one Add call serves both.
            // The vehicle has been through Fitted by now, so the boxes match the written meshes.
            Bounds& into = IsHand(group) ? hand : body;
            into.Add({(b.min[0] + b.max[0]) / 2, (b.min[1] + b.max[1]) / 2, (b.min[2] + b.max[2]) / 2},
                     {(b.max[0] - b.min[0]) / 2, (b.max[1] - b.min[1]) / 2, (b.max[2] - b.min[2]) / 2});
        }
        Json node;
        node["name"] = group.name;
        Json pieces = Json::array();
        Json meshData = Json::array();
        for (std::size_t i = 0; i < group.pieces.size(); ++i) {
            const Piece& piece = group.pieces[i];
            Json child;
            child["name"] = piece.name;
            child["components"] = Json::array(
                {Json{{"type", "MeshFilter"}, {"mesh", MeshOf(group.name + "_" + piece.name, piece)}},
                 Json{{"type", "MeshRenderer"}, {"material", MaterialOf(piece)}}});
            // The renderer keeps the build-up look from above, and the paint version, the same
            // material with only its shader changed, travels in a component of its own.
            if (IsPaint(piece)) {
                Json normal = MaterialOf(piece);
                normal["shader"] = kPaintShader;
                child["components"].push_back(Json{{"type", "ReplaceMaterils"}, {"normalMaterial", normal}});
            }
            pieces.push_back(child);
            // The group's first piece shows from the first level; the rest rise from nothing after it.
            meshData.push_back(
                Json{{"renderer", piece.name}, {"startValue", i == 0 ? 0.15 : 0.0}, {"endValue", 1.0}});
        }
        // Plain groups keep their pieces but get no list, so no start value applies to them.
        if (group.part) {
            node["components"] = Json::array({Json{{"type", "HumanPartBehaviour"}, {"meshData", meshData}}});
        }
        node["children"] = pieces;
        children.push_back(node);
    }
    if (!body.Empty()) {
        children.push_back(Collider("BodyCollider", body, 4));
    }
    // A vehicle without wheels or fists, such as the hover car, gets no hand box.
    if (!hand.Empty()) {
        children.push_back(Collider("HandCollider", hand, 5));
    }
    root["children"] = children;
    return root;
}

// A refit's model: instanced under its part's group, which hides its own pieces. Each piece flashes
// from its glow look to its normal one when fitted; painted pieces take the body's paint.
Json RefitTree(const Refit& refit) {
    Json root;
    root["name"] = refit.name;
    Json children = Json::array();
    for (const Piece& piece : refit.pieces) {
        // Unlike in VehicleTree, the paint shader goes straight onto the renderer here, as a refit
        // has no build-up look to show first.
        Json normal = MaterialOf(piece);
        if (IsPaint(piece)) {
            normal["shader"] = kPaintShader;
        }
        // The flash starts as a fresh copy of the piece's own material, so it keeps the colour and
        // property but never the paint shader.
        Json grow = MaterialOf(piece);
        grow["name"] = piece.look.name + "Flash";
        grow["shader"] = kFlashShader;
        Json child;
        child["name"] = piece.name;
        child["components"] = Json::array(
            {Json{{"type", "MeshFilter"}, {"mesh", MeshOf(refit.name + "_" + piece.name, piece)}},
             Json{{"type", "MeshRenderer"}, {"material", normal}},
             Json{{"type", "PartFXMaterils"}, {"normalMaterial", normal}, {"growMaterial", grow}}});
        children.push_back(child);
    }
    root["children"] = children;
    return root;
}

bool Write(const std::filesystem::path& file, const Json& tree) {
    // The text is put together in memory before the file is opened, so an exception while building
    // it leaves an existing file untouched.
    std::ostringstream text;
    WriteObject(text, tree, 0);
    text << '\n';
    // Binary mode keeps the line ends as they are on every platform. If the file cannot be opened,
    // the stream is already failed, writing does nothing and the function returns false.
    std::ofstream stream(file, std::ios::binary);
    stream << text.str();
    return static_cast<bool>(stream);
}

} // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "usage: brumbix_vehicles --out FOLDER [--parts FOLDER]";
    std::filesystem::path out;
    std::filesystem::path parts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag that comes last without a folder fails the second test and falls through to the
        // usage message. If a flag is repeated, the last folder counts.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--parts" && i + 1 < argc) {
            parts = argv[++i];
        } else {
            return Fail(kUsage);
        }
    }
    if (out.empty()) {
        return Fail(kUsage);
    }
    std::error_code error;
    // This form reports through the error code instead of throwing. The code is not read here: a
    // folder that could not be made shows up as a failed Write below.
    std::filesystem::create_directories(out, error);
    if (!parts.empty()) {
        std::filesystem::create_directories(parts, error);
    }
    for (const Vehicle& vehicle : brumbix::tools::AllVehicles()) {
        // Fitted works on its own copy. The refits must be taken from this result, as those of the
        // unfitted vehicle still have their original place and size.
        const Vehicle fitted = Fitted(vehicle);
        const std::filesystem::path file = out / (vehicle.name + ".prefab");
        if (!Write(file, VehicleTree(fitted))) {
            return Fail("cannot write " + file.string());
        }
        // Without --parts the loop runs over an empty list. A failed write ends the program at
        // once, and files written before it stay on disk.
        for (const Refit& refit : parts.empty() ? std::vector<Refit>{} : fitted.refits) {
            const std::filesystem::path refitFile = parts / (refit.name + ".prefab");
            if (!Write(refitFile, RefitTree(refit))) {
                return Fail("cannot write " + refitFile.string());
            }
        }
    }
    return 0;
}
