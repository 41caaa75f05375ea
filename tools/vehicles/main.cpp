// brumbix_vehicles --out FOLDER
//
// Writes every vehicle model as FOLDER/<Name>.prefab: a tree of part groups, each carrying its build-up
// list, with one box-and-cylinder mesh per renderer.
#include "Vehicles.h"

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
using brumbix::tools::Vehicle;
using Json = nlohmann::ordered_json;

int Fail(const std::string& message) {
    std::fprintf(stderr, "brumbix_vehicles: %s\n", message.c_str());
    return 1;
}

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
            cylinder["radius"] = Round({c.radius, 0, 0})[0];
            cylinder["length"] = Round({c.length, 0, 0})[0];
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
    std::size_t left = object.size();
    for (const auto& [key, value] : object.items()) {
        Indent(out, depth + 1);
        out << Json(key).dump() << ": ";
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
    root["name"] = vehicle.name;
    root["components"] = Json::array({Json{{"type", "HumanAnimatorController"}}});
    Json children = Json::array();
    for (const Group& group : vehicle.groups) {
        Json node;
        node["name"] = group.name;
        Json pieces = Json::array();
        Json meshData = Json::array();
        for (const Piece& piece : group.pieces) {
            Json child;
            child["name"] = piece.name;
            child["components"] = Json::array(
                {Json{{"type", "MeshFilter"}, {"mesh", MeshOf(group.name + "_" + piece.name, piece)}},
                 Json{{"type", "MeshRenderer"}, {"material", MaterialOf(piece)}}});
            pieces.push_back(child);
            meshData.push_back(Json{{"renderer", piece.name}, {"startValue", 0.1}, {"endValue", 1.0}});
        }
        if (group.part) {
            node["components"] = Json::array({Json{{"type", "HumanPartBehaviour"}, {"meshData", meshData}}});
        }
        node["children"] = pieces;
        children.push_back(node);
    }
    root["children"] = children;
    return root;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            return Fail("usage: brumbix_vehicles --out FOLDER");
        }
    }
    if (out.empty()) {
        return Fail("usage: brumbix_vehicles --out FOLDER");
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    for (const Vehicle& vehicle : brumbix::tools::AllVehicles()) {
        std::ostringstream text;
        WriteObject(text, VehicleTree(vehicle), 0);
        text << '\n';
        const std::filesystem::path file = out / (vehicle.name + ".prefab");
        std::ofstream stream(file, std::ios::binary);
        stream << text.str();
        if (!stream) {
            return Fail("cannot write " + file.string());
        }
    }
    return 0;
}
