#include "e2e/GameRun.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace brumbix::test {
namespace {

std::filesystem::path Source(const std::string& relative) {
    const char* sourceDir = std::getenv("BRUMBIX_SOURCE_DIR");
    return std::filesystem::path(sourceDir != nullptr ? sourceDir : ".") / relative;
}

nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream in(Source(relative), std::ios::binary);
    return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* Named(const nlohmann::json& children, const std::string& name) {
    for (const nlohmann::json& child : children) {
        if (child.value("name", "") == name) {
            return &child;
        }
    }
    return nullptr;
}

// The first part's first renderer and the build-up it shows at each progress, from the shipped model and
// the scene's build-up curve (a straight line: its keys' tangents are its slope).
struct FirstPart {
    std::string renderer;
    double start = 0.0;
    double end = 1.0;
    double curve0 = 0.0;
    double curve1 = 1.0;
    double Shown(double progress) const {
        const double curve = curve0 + (curve1 - curve0) * progress;
        return start + (end - start) * curve;
    }
};

FirstPart ReadFirstPart() {
    FirstPart part;
    const nlohmann::json model = ReadJson("content/Entity/Car/Comet.prefab");
    const nlohmann::json* frame = Named(model["children"], "Comet_Frame");
    EXPECT_NE(frame, nullptr);
    if (frame == nullptr) {
        return part;
    }
    const nlohmann::json& entry = (*frame)["components"][0]["meshData"][0];
    part.renderer = entry["renderer"].get<std::string>();
    part.start = entry["startValue"].get<double>();
    part.end = entry["endValue"].get<double>();
    const nlohmann::json scene = ReadJson("content/Scene/Game.scene");
    const nlohmann::json* manager = Named(scene["children"], "HumanManager");
    EXPECT_NE(manager, nullptr);
    if (manager != nullptr) {
        const nlohmann::json& keys = (*manager)["components"][0]["animationCurve"];
        part.curve0 = keys[0][1].get<double>();
        part.curve1 = keys[1][1].get<double>();
        const double slope = part.curve1 - part.curve0;
        EXPECT_NEAR(keys[0][2].get<double>(), slope, 1e-6);
        EXPECT_NEAR(keys[1][3].get<double>(), slope, 1e-6);
    }
    return part;
}

// A new player upgrades the first part: in the same run the model's frame grows from its first build-up
// to that of ten levels, read from the scene objects, and the screen before and after differ.
TEST(VehicleScriptTest, AnUpgradeBuildsThePartUpOnTheModelInTheSameRun) {
    const FirstPart part = ReadFirstPart();
    ASSERT_FALSE(part.renderer.empty());
    constexpr int kLevels = 10;    // what a new account buys a time
    constexpr int kMaxLevel = 150; // the frame's MaxLevel in the Culture table
    TempFolder data;
    TempFolder output;
    const auto before = output.Path() / "before.png";
    const auto after = output.Path() / "after.png";
    const std::string chassis = "HumanManager/Comet/Comet_Frame/" + part.renderer;
    std::ostringstream script;
    script << "wait 4\n"
           << "screenshot " << before.string() << "\n"
           << "expect-build " << chassis << " " << part.Shown(0.0) << "\n"
           << "tap Part_00/UpgradeBtn\nwait 1\n"
           << "expect-build " << chassis << " " << part.Shown(static_cast<double>(kLevels) / kMaxLevel)
           << "\n"
           << "screenshot " << after.string() << "\n";
    const auto scriptFile = output.Path() / "upgrade.txt";
    std::ofstream(scriptFile, std::ios::binary) << script.str();

    const Outcome run = RunGame(
        {"--headless", "--no-guide", "--data-dir", data.Path().string(), "--script", scriptFile.string()},
        output.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err << "\n" << script.str();
    ASSERT_TRUE(std::filesystem::exists(before));
    ASSERT_TRUE(std::filesystem::exists(after));
    EXPECT_NE(ReadAll(before), ReadAll(after));
}

} // namespace
} // namespace brumbix::test
