/*
 * Describes the four vehicles as plain data: named groups of pieces, where a piece is one look
 * plus its boxes and cylinders, placed in the vehicle's own space. AllVehicles runs one builder
 * per vehicle; a builder fills the groups first and then, except for the hover car, the refits.
 * Wheels and Spokes generate the road vehicles' wheel shapes from shared measures, so stock wheels
 * and refit rims line up. Nothing is centred or shrunk here: Fitted in main.cpp does that later.
 * Some names steer main.cpp: looks ending in Paint or Armor get the paint shader, and a piece
 * called Tyres or Fists puts its group in the hand tap box.
 */
#include "Vehicles.h"

namespace brumbix::tools {
namespace {

constexpr const char* kBuildUp = "RuziZazi/mesh_specular";
constexpr const char* kGlass = "VorsketShader/UNLIT/carglass";
// The same shader path is written out again as kFlashShader in main.cpp, so a change here needs
// the same change there.
constexpr const char* kGlow = "VorsketShader/UNLIT/fx_glows";

// The look's name has an effect beyond its label. IsPaint in main.cpp tests how it ends, so
// Solid("CometPaint", ...) gives a paintable piece while Solid("ValveCovers", ...), with the same
// shader, does not.
Look Solid(std::string name, Rgba color) {
    return {std::move(name), kBuildUp, "_Color", color};
}
Look Glow(std::string name, Rgba color) {
    return {std::move(name), kGlow, "_Color", color};
}
// The glass shader reads its colour from another property than the other looks, which is why Look
// carries the property name: MaterialOf writes the colour under whatever name stands here. The
// fourth number, 0.5, is the alpha.
Look Glass() {
    return {"Glass", kGlass, "glassColor", {0.55, 0.78, 0.95, 0.5}};
}

// These looks hold strings and so are constructed at program start. The builders copy them when
// they run, which works from main, but a static initialiser in another source file must not call
// AllVehicles, as the order between files is not fixed.
const Look kTyre = Solid("Tyre", {0.07, 0.07, 0.08, 1});
const Look kChassis = Solid("Chassis", {0.2, 0.2, 0.22, 1});
const Look kMetal = Solid("Metal", {0.36, 0.36, 0.39, 1});
const Look kChrome = Solid("Chrome", {0.86, 0.86, 0.9, 1});
const Look kSilver = Solid("Silver", {0.72, 0.73, 0.76, 1});
const Look kBlack = Solid("Trim", {0.1, 0.1, 0.11, 1});
const Look kHeadlamp = Glow("Headlamp", {1, 0.96, 0.72, 1});
const Look kTaillamp = Glow("Taillamp", {1, 0.12, 0.08, 1});

const Look kGold = Solid("Gold", {0.95, 0.72, 0.2, 1});

// Four wheels on two axles: tyres and rims, each as one piece. A refit's wheels pass a larger rim share
// or a fatter tyre.
std::vector<Piece> Wheels(double x, double y, double z, double radius, double width, Look rim,
                          double rimShare = 0.55, Look tyre = kTyre) {
    // The piece name Tyres is matched letter for letter by IsHand in main.cpp; renaming it would
    // move the wheels into the body's tap box. The callers pass y equal to radius (0.34, 0.4 and
    // 0.44), so the tyres just touch y = 0.
    Piece tyres{"Tyres", std::move(tyre), {}, {}};
    Piece rims{"Rims", std::move(rim), {}, {}};
    // x and z are half distances, and the two sign loops mirror them into four wheels: x = 0.72
    // and z = 1.15 give centres at (-0.72, -1.15), (-0.72, 1.15), (0.72, -1.15) and (0.72, 1.15).
    for (double sx : {-1.0, 1.0}) {
        for (double sz : {-1.0, 1.0}) {
            tyres.cylinders.push_back({{sx * x, y, sz * z}, radius, width, 'x', 20});
            // The rim is moved out by 0.01 and is 0.02 wider, so its inner end stays flush and its
            // outer end stands 0.02 proud of the tyre. With x = 0.72 and width = 0.24 the tyre
            // spans 0.60 to 0.84 and the rim 0.60 to 0.86. At equal width the two faces would
            // share a plane.
            rims.cylinders.push_back(
                {{sx * (x + 0.01), y, sz * z}, radius * rimShare, width + 0.02, 'x', 10});
        }
    }
    // Tyres come first on purpose of the build-up: VehicleTree gives a group's first piece a start
    // value of 0.15 and the later ones 0, so here the tyres show before the rims.
    return {tyres, rims};
}

// Five spokes across each rim's face, turned about the axle.
Piece Spokes(double x, double y, double z, double radius, double width, Look look) {
    // The radius expected here is the rim's and not the tyre's, so callers multiply the tyre
    // radius by the same share they gave Wheels, as in 0.34 * 0.7. The width is the tyre's. If the
    // shares drift apart, the spokes no longer suit the rim.
    Piece spokes{"Spokes", std::move(look), {}, {}};
    for (double sx : {-1.0, 1.0}) {
        for (double sz : {-1.0, 1.0}) {
            // A bar is centred on the axle and reaches out both ways, so half a turn is enough:
            // the angles are 0, 36, 72, 108 and 144, and a sixth at 180 would lie on the first.
            for (int i = 0; i < 5; ++i) {
                // The bar is centred 0.015 beyond the tyre's face and is 0.02 thick. For x = 0.72
                // and width = 0.24 it spans 0.845 to 0.865, while the rim ends at 0.86, so 0.005
                // shows. Its length of 1.2 radii reaches 60 percent of the way to the rim's edge.
                spokes.boxes.push_back({{sx * (x + width / 2 + 0.015), y, sz * z},
                                        {0.02, radius * 1.2, 0.05},
                                        {i * 36.0, 0, 0}});
            }
        }
    }
    return spokes;
}

// A street roadster: open cockpit, long red hood, small rear wing.
Vehicle Comet() {
    // Kept in a variable because the body panels and the racing spoiler must share it. The ending
    // Paint makes both take the car paint in main.cpp.
    const Look paint = Solid("CometPaint", {0.82, 0.16, 0.12, 1});
    Vehicle v{"Comet", {}, {}};
    // The two axles repeat the wheels' height 0.34 and distance 1.15, so they must change together
    // with the Wheels calls below. They end at x = 0.65, which is 0.05 inside tyres that start at
    // 0.60.
    v.groups.push_back({"Comet_Frame",
                        {{"Chassis",
                          kChassis,
                          {{{0, 0.3, 0}, {1.3, 0.1, 3.3}}},
                          {{{0, 0.34, 1.15}, 0.05, 1.3, 'x'}, {{0, 0.34, -1.15}, 0.05, 1.3, 'x'}}}}});
    v.groups.push_back({"Comet_Wheels", Wheels(0.72, 0.34, 1.15, 0.34, 0.24, kSilver)});
    v.groups.push_back({"Comet_Engine",
                        {{"Block", kMetal, {{{0, 0.52, 1.05}, {0.7, 0.3, 0.6}}}, {}},
                         {"Heads",
                          kSilver,
                          {},
                          {{{-0.2, 0.7, 1.05}, 0.08, 0.55, 'z'}, {{0.2, 0.7, 1.05}, 0.08, 0.55, 'z'}}}}});
    v.groups.push_back({"Comet_Gearbox",
                        {{"Case",
                          Solid("Gearbox", {0.28, 0.28, 0.3, 1}),
                          {{{0, 0.45, 0.3}, {0.3, 0.22, 0.6}}},
                          {{{0, 0.4, -0.5}, 0.05, 1.1, 'z'}}}}});
    // Both backrests lean by the same -12: mirroring left to right does not reverse a turn about
    // the x axis.
    v.groups.push_back({"Comet_Seats",
                        {{"Leather",
                          Solid("Leather", {0.2, 0.13, 0.09, 1}),
                          {{{-0.33, 0.52, -0.3}, {0.46, 0.12, 0.5}},
                           {{0.33, 0.52, -0.3}, {0.46, 0.12, 0.5}},
                           {{-0.33, 0.82, -0.58}, {0.46, 0.52, 0.1}, {-12, 0, 0}},
                           {{0.33, 0.82, -0.58}, {0.46, 0.52, 0.1}, {-12, 0, 0}}},
                          {}}}});
    v.groups.push_back({"Comet_BodyPanels",
                        {{"Paint",
                          paint,
                          {{{0, 0.66, 1.15}, {1.56, 0.24, 1.3}},
                           {{0, 0.52, 1.72}, {1.5, 0.26, 0.16}},
                           {{0, 0.68, -1.3}, {1.56, 0.36, 1.0}},
                           {{-0.76, 0.58, -0.15}, {0.08, 0.42, 1.3}},
                           {{0.76, 0.58, -0.15}, {0.08, 0.42, 1.3}},
                           {{-0.7, 0.79, 1.15}, {0.3, 0.08, 0.8}},
                           {{0.7, 0.79, 1.15}, {0.3, 0.08, 0.8}},
                           {{-0.7, 0.88, -1.15}, {0.3, 0.06, 0.8}},
                           {{0.7, 0.88, -1.15}, {0.3, 0.06, 0.8}}},
                          {}},
                         {"Windshield", Glass(), {{{0, 0.95, 0.36}, {1.4, 0.42, 0.04}, {-35, 0, 0}}}, {}},
                         {"Bumpers",
                          kBlack,
                          {{{0, 0.42, 1.8}, {1.52, 0.12, 0.08}}, {{0, 0.46, -1.8}, {1.52, 0.12, 0.08}}},
                          {}}}});
    // The lamps sit slightly sunk in the paint so that no gap or shared plane appears. The front
    // ones span z from 1.795 to 1.825 against a hood that ends at 1.80; the tail lamps do the same
    // at the rear.
    v.groups.push_back(
        {"Comet_Headlights",
         {{"Lamps",
           kHeadlamp,
           {{{-0.52, 0.66, 1.81}, {0.34, 0.1, 0.03}}, {{0.52, 0.66, 1.81}, {0.34, 0.1, 0.03}}},
           {}},
          {"TailLamps",
           kTaillamp,
           {{{-0.56, 0.74, -1.81}, {0.3, 0.08, 0.03}}, {{0.56, 0.74, -1.81}, {0.3, 0.08, 0.03}}},
           {}}}});
    v.groups.push_back({"Comet_Exhaust",
                        {{"Pipes",
                          kChrome,
                          {},
                          {{{-0.4, 0.36, -1.85}, 0.06, 0.3, 'z'}, {{0.4, 0.36, -1.85}, 0.06, 0.3, 'z'}}}}});
    // The struts stand on the rear deck, whose top is 0.68 + 0.18 = 0.86, and rise to 1.10, just
    // inside the wing, whose underside is at 1.095. Moving the deck or the wing means changing the
    // struts too.
    v.groups.push_back({"Comet_Spoiler",
                        {{"Wing",
                          kBlack,
                          {{{0, 1.12, -1.6}, {1.5, 0.05, 0.32}},
                           {{-0.5, 0.98, -1.6}, {0.05, 0.24, 0.12}},
                           {{0.5, 0.98, -1.6}, {0.05, 0.24, 0.12}}},
                          {}}}});
    v.groups.push_back({"Comet_Turbo",
                        {{"Scoop", kBlack, {{{0, 0.84, 1.0}, {0.5, 0.14, 0.5}}}, {}},
                         {"Intake", kChrome, {}, {{{0, 0.84, 1.27}, 0.1, 0.1, 'z'}}}}});
    // The top bar is 1.06 wide, the posts' spacing of 1.0 plus one post thickness of 0.06, so its
    // ends are flush with the posts' outer faces. The closing false marks a plain group, for which
    // VehicleTree writes no build-up list.
    v.groups.push_back({"Comet_RollCage",
                        {{"Hoop",
                          kChrome,
                          {{{-0.5, 1.1, -0.75}, {0.06, 0.56, 0.06}},
                           {{0.5, 1.1, -0.75}, {0.06, 0.56, 0.06}},
                           {{0, 1.37, -0.75}, {1.06, 0.06, 0.06}}},
                          {}}},
                        false});
    // The luggage rests on the rails: they end at y = 0.92, and the box spans 0.92 to 1.06. The
    // cross bars are 0.84 long for the same reason as the hoop's: spacing 0.8 plus thickness 0.04.
    v.groups.push_back(
        {"Comet_RoofRack",
         {{"Rack",
           kBlack,
           {{{-0.4, 0.9, -1.3}, {0.04, 0.04, 0.8}},
            {{0.4, 0.9, -1.3}, {0.04, 0.04, 0.8}},
            {{0, 0.9, -1.0}, {0.84, 0.04, 0.04}},
            {{0, 0.9, -1.6}, {0.84, 0.04, 0.04}}},
           {}},
          {"Luggage", Solid("Luggage", {0.55, 0.36, 0.2, 1}), {{{0, 0.99, -1.3}, {0.6, 0.14, 0.45}}}, {}}},
         false});
    v.groups.push_back(
        {"Comet_Battery",
         {{"Cell", Solid("Battery", {0.15, 0.3, 0.65, 1}), {{{0, 0.66, -0.88}, {0.4, 0.2, 0.2}}}, {}}},
         false});
    // Refits: new rims on the same tyres, and a taller wing in the body's paint.
    {
        std::vector<Piece> sport = Wheels(0.72, 0.34, 1.15, 0.34, 0.24, kBlack, 0.7);
        // Spokes returns a single piece, which is appended to the tyres and rims so that the refit
        // replaces the whole wheel group. The 0.7 matches the rim share passed one line up: the
        // rim radius grows from 0.187 in stock form to 0.238.
        sport.push_back(Spokes(0.72, 0.34, 1.15, 0.34 * 0.7, 0.24, Solid("SportRed", {0.85, 0.1, 0.08, 1})));
        v.refits.push_back({"Comet_SportRims", sport});
        v.refits.push_back({"Comet_ChromeRims", Wheels(0.72, 0.34, 1.15, 0.34, 0.24, kChrome, 0.68)});
        // Refits are given in the same space as the groups, before any shrinking. The struts start
        // at y = 0.80, which sinks them 0.06 into the deck, and end at 1.30, the height of the
        // wing's centre.
        v.refits.push_back(
            {"Comet_RacingSpoiler",
             {{"Wing",
               paint,
               {{{0, 1.3, -1.62}, {1.6, 0.06, 0.42}, {-8, 0, 0}},
                {{-0.78, 1.26, -1.62}, {0.04, 0.22, 0.5}},
                {{0.78, 1.26, -1.62}, {0.04, 0.22, 0.5}}},
               {}},
              {"Struts",
               kBlack,
               {{{-0.45, 1.05, -1.6}, {0.05, 0.5, 0.1}}, {{0.45, 1.05, -1.6}, {0.05, 0.5, 0.1}}},
               {}}}});
    }
    return v;
}

// A rally hatchback: raised on big tyres, closed cabin, light bar, tall wing.
Vehicle Vortex() {
    const Look paint = Solid("VortexPaint", {0.1, 0.38, 0.85, 1});
    const Look white = Solid("White", {0.92, 0.92, 0.92, 1});
    Vehicle v{"Vortex", {}, {}};
    // The stripes lie directly on the shell: the roof ends at 1.45 + 0.03 = 1.48 and its stripe
    // spans 1.48 to 1.49, while the side ones start at x = 0.83, the shell's half width. Resizing
    // the shell without them would bury them or leave them floating.
    v.groups.push_back({"Vortex_RallyFrame",
                        {{"Chassis", kChassis, {{{0, 0.44, 0}, {1.4, 0.1, 3.4}}}, {}},
                         {"Shell",
                          paint,
                          {{{0, 0.76, -0.35}, {1.66, 0.5, 2.9}},
                           {{0, 0.66, 1.5}, {1.66, 0.3, 0.8}},
                           {{0, 1.45, -0.45}, {1.5, 0.06, 1.6}},
                           {{-0.74, 1.22, 0.42}, {0.06, 0.46, 0.06}, {-35, 0, 0}},
                           {{0.74, 1.22, 0.42}, {0.06, 0.46, 0.06}, {-35, 0, 0}},
                           {{-0.74, 1.22, -1.22}, {0.06, 0.46, 0.08}, {25, 0, 0}},
                           {{0.74, 1.22, -1.22}, {0.06, 0.46, 0.08}, {25, 0, 0}}},
                          {}},
                         {"Stripes",
                          white,
                          {{{0, 1.485, -0.45}, {0.3, 0.01, 1.6}},
                           {{-0.835, 0.8, -0.2}, {0.01, 0.34, 0.5}},
                           {{0.835, 0.8, -0.2}, {0.01, 0.34, 0.5}}},
                          {}},
                         {"Windows",
                          Glass(),
                          {{{0, 1.2, 0.5}, {1.42, 0.5, 0.04}, {-40, 0, 0}},
                           {{-0.76, 1.2, -0.42}, {0.03, 0.38, 1.5}},
                           {{0.76, 1.2, -0.42}, {0.03, 0.38, 1.5}},
                           {{0, 1.2, -1.3}, {1.42, 0.44, 0.04}, {28, 0, 0}}},
                          {}},
                         {"Bumpers",
                          kBlack,
                          {{{0, 0.58, 1.92}, {1.6, 0.2, 0.08}}, {{0, 0.58, -1.82}, {1.6, 0.2, 0.08}}},
                          {}}}});
    // The height and the radius are both 0.4, which keeps the tyres on y = 0. The rims' look is
    // called White, so they keep their colour when the body is painted.
    v.groups.push_back({"Vortex_OffroadTyres", Wheels(0.78, 0.4, 1.2, 0.4, 0.32, white)});
    v.groups.push_back({"Vortex_V8Engine",
                        {{"Block", kMetal, {{{0, 0.9, 1.45}, {0.75, 0.16, 0.55}}}, {}},
                         {"Covers",
                          Solid("ValveCovers", {0.75, 0.1, 0.1, 1}),
                          {{{-0.22, 1.0, 1.45}, {0.18, 0.06, 0.5}}, {{0.22, 1.0, 1.45}, {0.18, 0.06, 0.5}}},
                          {}}}});
    v.groups.push_back(
        {"Vortex_SeqGearbox",
         {{"Case", Solid("Gearbox", {0.28, 0.28, 0.3, 1}), {{{0, 0.42, 0.6}, {0.3, 0.16, 0.6}}}, {}},
          {"Lever", kChrome, {}, {{{0, 1.1, 0.2}, 0.03, 0.2, 'y'}}}}});
    Piece springs{"Springs", Solid("Springs", {0.95, 0.8, 0.1, 1}), {}, {}};
    // The springs share the wheels' z of 1.2 but stand further in at x = 0.52. They span y from
    // 0.41, just above the axle height of 0.4, to 0.83, inside the shell.
    for (double sx : {-0.52, 0.52}) {
        for (double sz : {-1.2, 1.2}) {
            springs.cylinders.push_back({{sx, 0.62, sz}, 0.07, 0.42, 'y', 8});
        }
    }
    v.groups.push_back({"Vortex_Suspension", {springs}});
    v.groups.push_back({"Vortex_BucketSeats",
                        {{"Seats",
                          Solid("SeatRed", {0.7, 0.1, 0.1, 1}),
                          {{{-0.35, 1.05, -0.35}, {0.45, 0.1, 0.5}},
                           {{0.35, 1.05, -0.35}, {0.45, 0.1, 0.5}},
                           {{-0.35, 1.25, -0.62}, {0.45, 0.42, 0.12}},
                           {{0.35, 1.25, -0.62}, {0.45, 0.42, 0.12}}},
                          {}}}});
    v.groups.push_back(
        {"Vortex_CarbonHood",
         {{"Carbon", Solid("Carbon", {0.08, 0.08, 0.09, 1}), {{{0, 1.05, 1.5}, {1.6, 0.08, 0.82}}}, {}}}});
    Piece roofLamps{"RoofLamps", kHeadlamp, {}, {}};
    // The spacing is 0.3 and a lamp is 0.22 wide, which leaves gaps of 0.08. The outermost lamps
    // end at x = 0.56, within the bar's half width of 0.65.
    for (double x : {-0.45, -0.15, 0.15, 0.45}) {
        roofLamps.boxes.push_back({{x, 1.55, 0.28}, {0.22, 0.07, 0.02}});
    }
    v.groups.push_back(
        {"Vortex_LightBar",
         {{"Bar", kBlack, {{{0, 1.55, 0.2}, {1.3, 0.09, 0.12}}}, {}},
          roofLamps,
          {"Lamps",
           kHeadlamp,
           {{{-0.56, 0.76, 1.915}, {0.3, 0.12, 0.03}}, {{0.56, 0.76, 1.915}, {0.3, 0.12, 0.03}}},
           {}},
          {"TailLamps",
           kTaillamp,
           {{{-0.62, 0.9, -1.81}, {0.26, 0.1, 0.03}}, {{0.62, 0.9, -1.81}, {0.26, 0.1, 0.03}}},
           {}}}});
    v.groups.push_back({"Vortex_SkidPlates",
                        {{"Plates",
                          kSilver,
                          {{{0, 0.36, 1.6}, {1.2, 0.04, 0.6}}, {{0, 0.36, -1.6}, {1.2, 0.04, 0.6}}},
                          {}}}});
    // The exhaust is on one side only, yet it does not pull the model off centre: its tip reaches
    // x = 0.95 and the rims reach 0.96 on both sides. A wider pipe could shift the midpoint that
    // Fitted turns into the centre line.
    v.groups.push_back({"Vortex_SideExhaust",
                        {{"Pipe", kChrome, {}, {{{0.87, 0.55, -0.2}, 0.06, 1.0, 'z'}}},
                         {"Tip", kBlack, {}, {{{0.87, 0.55, -0.74}, 0.08, 0.12, 'z'}}}}});
    // The struts run from y = 1.00, just below the shell's top at 1.01, up to the wing's centre at
    // 1.50.
    v.groups.push_back({"Vortex_RearWing",
                        {{"Wing",
                          paint,
                          {{{0, 1.5, -1.72}, {1.6, 0.05, 0.36}},
                           {{-0.8, 1.44, -1.72}, {0.04, 0.2, 0.4}},
                           {{0.8, 1.44, -1.72}, {0.04, 0.2, 0.4}}},
                          {}},
                         {"Struts",
                          kBlack,
                          {{{-0.4, 1.25, -1.72}, {0.05, 0.5, 0.1}}, {{0.4, 1.25, -1.72}, {0.05, 0.5, 0.1}}},
                          {}}}});
    v.groups.push_back({"Vortex_TwinTurbo",
                        {{"Turbos",
                          kChrome,
                          {},
                          {{{-0.3, 1.12, 1.3}, 0.1, 0.25, 'z'}, {{0.3, 1.12, 1.3}, 0.1, 0.25, 'z'}}}}});
    v.groups.push_back({"Vortex_SafetyCage",
                        {{"Bars",
                          Solid("CageOrange", {0.95, 0.5, 0.1, 1}),
                          {{{-0.62, 1.18, -0.45}, {0.05, 0.5, 0.05}},
                           {{0.62, 1.18, -0.45}, {0.05, 0.5, 0.05}},
                           {{0, 1.4, -0.45}, {1.24, 0.05, 0.05}},
                           {{0, 1.4, -0.9}, {0.05, 0.05, 0.9}}},
                          {}}},
                        false});
    // The piece is called Tyre, not Tyres, so IsHand does not match it and the spare counts
    // towards the body's tap box. The group also sets the car's rear end at z = -2.09, so it takes
    // part in the fitting although it is no part group.
    v.groups.push_back({"Vortex_SpareWheel",
                        {{"Tyre", kTyre, {}, {{{0, 1.05, -1.98}, 0.3, 0.18, 'z', 18}}},
                         {"Rim", white, {}, {{{0, 1.05, -1.99}, 0.15, 0.2, 'z', 10}}}},
                        false});
    v.groups.push_back(
        {"Vortex_FuelCell",
         {{"Can", Solid("FuelRed", {0.8, 0.15, 0.1, 1}), {{{0.5, 1.6, -0.9}, {0.2, 0.22, 0.36}}}, {}}},
         false});
    // Refits: fat mud tyres, gold rims, and a tall rally wing in the body's paint.
    v.refits.push_back({"Vortex_MudTyres", Wheels(0.8, 0.44, 1.2, 0.44, 0.4, kMetal, 0.45,
                                                  Solid("MudTyre", {0.16, 0.12, 0.09, 1}))});
    {
        // Same place and size as the stock wheels, with the rim share raised from 0.55 to 0.62.
        // Spokes gets 0.4 * 0.62 to match.
        std::vector<Piece> gold = Wheels(0.78, 0.4, 1.2, 0.4, 0.32, kGold, 0.62);
        gold.push_back(Spokes(0.78, 0.4, 1.2, 0.4 * 0.62, 0.32, kGold));
        v.refits.push_back({"Vortex_GoldRims", gold});
    }
    // The struts keep the stock wing's foot at y = 1.00 and are 0.76 tall instead of 0.5, ending
    // at 1.76 near the wing's centre at 1.78. Fitted measures groups only, so this extra height
    // does not shrink the car.
    v.refits.push_back(
        {"Vortex_RallyWing",
         {{"Wing",
           paint,
           {{{0, 1.78, -1.75}, {1.7, 0.06, 0.45}, {-10, 0, 0}},
            {{-0.85, 1.72, -1.75}, {0.04, 0.26, 0.52}},
            {{0.85, 1.72, -1.75}, {0.04, 0.26, 0.52}}},
           {}},
          {"Struts",
           kBlack,
           {{{-0.45, 1.38, -1.72}, {0.05, 0.76, 0.1}}, {{0.45, 1.38, -1.72}, {0.05, 0.76, 0.1}}},
           {}}}});
    return v;
}

// A battle mech: two legs, a broad torso with a cockpit, two arms with a cannon and a shield.
Vehicle Titan() {
    // The ending Armor gives this look the paint shader, as Paint does for the cars. Accent and
    // joint colours match neither ending and stay as they are.
    const Look armor = Solid("TitanArmor", {0.35, 0.38, 0.4, 1});
    const Look accent = Solid("TitanAccent", {0.95, 0.5, 0.1, 1});
    const Look joint = Solid("Joint", {0.15, 0.15, 0.17, 1});
    const Look cyan = Glow("Cyan", {0.35, 0.95, 1, 1});
    Vehicle v{"Titan", {}, {}};
    v.groups.push_back(
        {"Titan_Skeleton",
         {{"Frame", joint, {{{0, 2.2, -0.05}, {0.14, 1.2, 0.14}}, {{0, 2.75, 0}, {1.5, 0.12, 0.12}}}, {}}}});
    v.groups.push_back(
        {"Titan_Legs",
         {{"Thighs", armor, {{{-0.4, 1.35, 0}, {0.34, 0.66, 0.4}}, {{0.4, 1.35, 0}, {0.34, 0.66, 0.4}}}, {}},
          {"Shins",
           armor,
           {{{-0.42, 0.62, 0.05}, {0.38, 0.72, 0.46}}, {{0.42, 0.62, 0.05}, {0.38, 0.72, 0.46}}},
           {}},
          {"Knees",
           joint,
           {},
           {{{-0.42, 1.0, 0.03}, 0.16, 0.42, 'x'}, {{0.42, 1.0, 0.03}, 0.16, 0.42, 'x'}}}}});
    v.groups.push_back(
        {"Titan_Feet",
         {{"Feet",
           joint,
           {{{-0.42, 0.12, 0.12}, {0.46, 0.24, 0.76}}, {{0.42, 0.12, 0.12}, {0.46, 0.24, 0.76}}},
           {}}}});
    v.groups.push_back({"Titan_HipJoint",
                        {{"Pelvis", joint, {{{0, 1.8, 0}, {0.8, 0.3, 0.46}}}, {}},
                         {"Joints", kMetal, {}, {{{0, 1.72, 0}, 0.16, 1.02, 'x'}}}}});
    v.groups.push_back({"Titan_Torso",
                        {{"Chest", armor, {{{0, 2.42, 0}, {1.1, 0.8, 0.7}}}, {}},
                         {"Waist", joint, {{{0, 1.98, 0}, {0.6, 0.24, 0.5}}}, {}}}});
    v.groups.push_back({"Titan_Arms",
                        {{"UpperArms",
                          armor,
                          {{{-0.8, 2.42, 0}, {0.3, 0.58, 0.34}}, {{0.8, 2.42, 0}, {0.3, 0.58, 0.34}}},
                          {}},
                         {"Forearms",
                          armor,
                          {{{-0.8, 1.84, 0.08}, {0.34, 0.58, 0.4}}, {{0.8, 1.84, 0.08}, {0.34, 0.58, 0.4}}},
                          {}},
                         {"Joints",
                          joint,
                          {},
                          {{{-0.8, 2.13, 0.03}, 0.13, 0.32, 'x'},
                           {{0.8, 2.13, 0.03}, 0.13, 0.32, 'x'},
                           {{-0.66, 2.75, 0}, 0.15, 0.3, 'x'},
                           {{0.66, 2.75, 0}, 0.15, 0.3, 'x'}}}}});
    // The piece name Fists makes this group the hand tap box, where the cars use their wheels. The
    // fists' tops meet the forearms' undersides at y = 1.55.
    v.groups.push_back({"Titan_Hands",
                        {{"Fists",
                          joint,
                          {{{-0.8, 1.41, 0.12}, {0.3, 0.28, 0.32}}, {{0.8, 1.41, 0.12}, {0.3, 0.28, 0.32}}},
                          {}}}});
    v.groups.push_back({"Titan_Cockpit",
                        {{"Canopy", Glass(), {{{0, 2.6, 0.37}, {0.6, 0.3, 0.05}, {-12, 0, 0}}}, {}},
                         {"Rim",
                          accent,
                          {{{0, 2.78, 0.37}, {0.7, 0.05, 0.08}}, {{0, 2.42, 0.37}, {0.7, 0.05, 0.08}}},
                          {}}}});
    // The pads lean by 15 and -15 because mirroring left to right reverses a turn about the z
    // axis, unlike the x turns used elsewhere, which keep their sign.
    v.groups.push_back({"Titan_ShoulderArmor",
                        {{"Pads",
                          accent,
                          {{{-0.82, 2.86, 0}, {0.5, 0.22, 0.56}, {0, 0, 15}},
                           {{0.82, 2.86, 0}, {0.5, 0.22, 0.56}, {0, 0, -15}}},
                          {}}}});
    v.groups.push_back(
        {"Titan_JumpJets",
         {{"Thrusters", joint, {}, {{{-0.3, 2.3, -0.5}, 0.14, 0.6, 'y'}, {{0.3, 2.3, -0.5}, 0.14, 0.6, 'y'}}},
          {"Flames",
           Glow("Flame", {1, 0.55, 0.1, 1}),
           {},
           {{{-0.3, 1.94, -0.5}, 0.1, 0.14, 'y'}, {{0.3, 1.94, -0.5}, 0.1, 0.14, 'y'}}}}});
    // The antenna stands on the head's top at y = 3.21 and ends at 3.51, the highest point of the
    // mech. As the height is what limits this model's size, a longer antenna would shrink the
    // whole mech: the scale is 1.4 / 3.51, about 0.399.
    v.groups.push_back({"Titan_SensorHead",
                        {{"Head", armor, {{{0, 3.04, 0.05}, {0.45, 0.34, 0.45}}}, {}},
                         {"Visor", cyan, {{{0, 3.07, 0.285}, {0.36, 0.08, 0.02}}}, {}},
                         {"Antenna", joint, {}, {{{0.15, 3.36, -0.05}, 0.02, 0.3, 'y', 6}}}}});
    // The coil is thinner than the barrel (0.07 against 0.09), so it shows only at the muzzle: it
    // spans z from 0.795 to 0.845 and the barrel ends at 0.80.
    v.groups.push_back(
        {"Titan_PlasmaCannon",
         {{"Barrel", joint, {}, {{{1.02, 1.84, 0.35}, 0.09, 0.9, 'z'}}},
          {"Coil", Glow("Plasma", {0.3, 0.7, 1, 1}), {}, {{{1.02, 1.84, 0.82}, 0.07, 0.05, 'z'}}}}});
    // The disc lies flat on the left forearm's outer face at x = -0.97, and the emitter starts
    // 0.01 inside the disc and stands out beyond it.
    v.groups.push_back(
        {"Titan_ShieldGenerator",
         {{"Disc", Solid("ShieldTeal", {0.2, 0.55, 0.6, 1}), {}, {{{-1.0, 1.84, 0.05}, 0.32, 0.06, 'x', 24}}},
          {"Emitter", cyan, {}, {{{-1.04, 1.84, 0.05}, 0.1, 0.04, 'x'}}}}});
    // Core and ring overlap in depth, and the smaller core reaches z = 0.395 against the ring's
    // 0.375. Without that lead the ring would cover it.
    v.groups.push_back({"Titan_FusionHeart",
                        {{"Ring", joint, {{{0, 2.2, 0.36}, {0.3, 0.3, 0.03}}}, {}},
                         {"Core", cyan, {{{0, 2.2, 0.38}, {0.2, 0.2, 0.03}}}, {}}}});
    v.groups.push_back({"Titan_ChestPlate",
                        {{"Plates",
                          accent,
                          {{{-0.4, 2.42, 0.37}, {0.28, 0.62, 0.05}}, {{0.4, 2.42, 0.37}, {0.28, 0.62, 0.05}}},
                          {}}},
                        false});
    // The tips form a two by two grid, 0.2 apart in x and 0.12 in y, and start 0.01 inside the
    // pod's front face at z = 0.18.
    v.groups.push_back({"Titan_MissilePod",
                        {{"Pod", armor, {{{-0.8, 3.12, -0.05}, {0.4, 0.3, 0.46}}}, {}},
                         {"Tips",
                          Solid("MissileRed", {0.9, 0.1, 0.1, 1}),
                          {},
                          {{{-0.9, 3.18, 0.2}, 0.05, 0.06, 'z', 8},
                           {{-0.7, 3.18, 0.2}, 0.05, 0.06, 'z', 8},
                           {{-0.9, 3.06, 0.2}, 0.05, 0.06, 'z', 8},
                           {{-0.7, 3.06, 0.2}, 0.05, 0.06, 'z', 8}}}},
                        false});
    v.groups.push_back(
        {"Titan_ReactorCore",
         {{"Tank", joint, {}, {{{0, 2.5, -0.46}, 0.2, 0.6, 'y'}}},
          {"Glow", Glow("Reactor", {0.4, 1, 0.4, 1}), {}, {{{0, 2.5, -0.67}, 0.12, 0.03, 'z'}}}},
         false});
    // Refits: larger fists, three-fingered claws, and a longer cannon with a brighter coil.
    v.refits.push_back({"Titan_HeavyFists",
                        {{"Fists",
                          joint,
                          {{{-0.84, 1.38, 0.14}, {0.42, 0.4, 0.44}}, {{0.84, 1.38, 0.14}, {0.42, 0.4, 0.44}}},
                          {}},
                         {"Knuckles",
                          accent,
                          {{{-0.84, 1.48, 0.37}, {0.44, 0.1, 0.04}}, {{0.84, 1.48, 0.37}, {0.44, 0.1, 0.04}}},
                          {}}}});
    {
        Piece palms{"Palms",
                    joint,
                    {{{-0.8, 1.46, 0.1}, {0.26, 0.16, 0.26}}, {{0.8, 1.46, 0.1}, {0.26, 0.16, 0.26}}},
                    {}};
        // The claws are a piece of their own because a piece holds one look, and they are chrome
        // while the palms use the joint colour.
        Piece claws{"Claws", kChrome, {}, {}};
        for (double sx : {-0.8, 0.8}) {
            // Three claws per hand, centred on the arm: around x = 0.8 they stand at 0.71, 0.80
            // and 0.89.
            for (double dx : {-0.09, 0.0, 0.09}) {
                claws.boxes.push_back({{sx + dx, 1.28, 0.2}, {0.05, 0.26, 0.05}, {-15, 0, 0}});
            }
        }
        v.refits.push_back({"Titan_ClawHands", {palms, claws}});
    }
    // The barrel ends at z = 1.125, well beyond the stock one's 0.80. The rear coil is wider than
    // the barrel (0.14 against 0.11) and rings it; the front one is narrower and shows just 0.005
    // at the muzzle.
    v.refits.push_back({"Titan_IonCannon",
                        {{"Barrel", joint, {}, {{{1.02, 1.84, 0.5}, 0.11, 1.25, 'z'}}},
                         {"Coil",
                          Glow("Ion", {0.7, 0.35, 1, 1}),
                          {},
                          {{{1.02, 1.84, 0.3}, 0.14, 0.08, 'z'}, {{1.02, 1.84, 1.1}, 0.09, 0.06, 'z'}}}}});
    return v;
}

// The vehicle to come: a hover car with no parts to build yet, so it shows whole.
Vehicle Nebula() {
    const Look paint = Solid("NebulaPaint", {0.45, 0.2, 0.7, 1});
    const Look pads = Glow("Hover", {0.5, 0.8, 1, 1});
    Vehicle v{"Nebula", {}, {}};
    Piece hover{"Pads", pads, {}, {}};
    for (double sx : {-0.62, 0.62}) {
        for (double sz : {-1.2, 1.2}) {
            // The pads' undersides at y = 0.38 are the lowest point of the car. Fitted moves the
            // lowest point to y = 0, so in the written model the pads rest on the floor and this
            // height only sets their distance from the body.
            hover.cylinders.push_back({{sx, 0.42, sz}, 0.3, 0.08, 'y', 20});
        }
    }
    // Everything is in one plain group, so no build-up list is written. No piece is called Tyres
    // or Fists either, so VehicleTree adds a body tap box but no hand box.
    v.groups.push_back(
        {"Nebula_Body",
         {{"Paint",
           paint,
           {{{0, 0.68, -0.1}, {1.6, 0.34, 3.2}},
            {{0, 0.6, 1.65}, {1.3, 0.2, 0.5}},
            {{-0.62, 1.12, -1.55}, {0.06, 0.56, 0.45}},
            {{0.62, 1.12, -1.55}, {0.06, 0.56, 0.45}}},
           {}},
          {"Seats",
           Solid("NebulaSeats", {0.12, 0.1, 0.15, 1}),
           {{{-0.28, 0.9, -0.1}, {0.4, 0.1, 0.45}},
            {{0.28, 0.9, -0.1}, {0.4, 0.1, 0.45}},
            {{-0.28, 1.04, -0.36}, {0.4, 0.3, 0.08}},
            {{0.28, 1.04, -0.36}, {0.4, 0.3, 0.08}}},
           {}},
          {"Canopy", Glass(), {{{0, 1.02, -0.1}, {1.1, 0.36, 1.6}}}, {}},
          hover,
          {"Lamps",
           kHeadlamp,
           {{{-0.45, 0.64, 1.91}, {0.36, 0.06, 0.03}}, {{0.45, 0.64, 1.91}, {0.36, 0.06, 0.03}}},
           {}},
          {"TailLamps", kTaillamp, {{{0, 0.74, -1.71}, {1.2, 0.06, 0.03}}}, {}}},
         false});
    return v;
}

} // namespace

std::vector<Vehicle> AllVehicles() {
    // The order here is the order in which main writes the files. Vehicle names become file names,
    // so they must differ, or a later vehicle would overwrite an earlier one.
    return {Comet(), Vortex(), Titan(), Nebula()};
}

} // namespace brumbix::tools
