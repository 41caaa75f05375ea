#pragma once

#include <array>
#include <string>
#include <vector>

namespace brumbix::tools {

using Vec3 = std::array<double, 3>;
using Rgba = std::array<double, 4>;

// How a piece is drawn: a shader, the colour property it reads, and the colour.
struct Look {
    std::string name;
    std::string shader;
    std::string property;
    Rgba color;
};

struct Box {
    Vec3 center;
    Vec3 size;
    Vec3 rotation{0, 0, 0};
};

struct Cylinder {
    Vec3 center;
    double radius;
    double length;
    char axis;
    int sides = 16;
};

// One renderer: shapes of one look.
struct Piece {
    std::string name;
    Look look;
    std::vector<Box> boxes;
    std::vector<Cylinder> cylinders;
};

// One part group (named after the part's model name), or a plain group of pieces when part is false.
// The fixed parts of systems 2 to 4 are plain: their quality stage is one no vehicle reaches, so no part
// record binds them, and a plain group shows built from the start.
struct Group {
    std::string name;
    std::vector<Piece> pieces;
    bool part = true;
};

// A refit's model: pieces shown in place of one part group's own, in the vehicle's space. Its name is
// the refit's model path in the Remould table.
struct Refit {
    std::string name;
    std::vector<Piece> pieces;
};

struct Vehicle {
    std::string name;
    std::vector<Group> groups;
    std::vector<Refit> refits;
};

std::vector<Vehicle> AllVehicles();

} // namespace brumbix::tools
