#include "game/state/fixture/StateFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace brumbix::test {
namespace {

class PrestigeTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadAll();
        NewGame(1);
        Drain();
    }
    // Marks parts as unlocked the way their records say so: every condition met.
    void Unlock(const std::vector<std::int32_t>& ids) {
        for (std::int32_t id : ids) {
            JsonData json = Parts().Get(id)->ToJsonData();
            JsonData finished = JsonData::array();
            for (std::size_t i = 0; i < Parts().Get(id)->GetUnlockItem().size(); ++i) {
                finished.push_back(static_cast<int>(i));
            }
            json["FinishList"] = finished;
            json["IsLock"] = false;
            Models().UpdateModelData(EModuleType::Parts, Utility::JsonUtils::ToJson(json));
        }
    }
};

TEST_F(PrestigeTest, TheFirstRolePaysFromItsFifthUnlockedPartAndOthersBeyondTheirStartingParts) {
    EXPECT_EQ(Parts().GetUnlockPartsByRoleId(1).size(), 3u);
    struct Case {
        std::vector<std::int32_t> unlock;
        double value;
    };
    // Role 1 starts with 3 parts open; each case unlocks more on top of the previous ones.
    const Case cases[] = {
        {{1104}, 0.0},
        {{1105, 1106}, 0.02},
        {{1107, 1108, 1109, 1110}, 0.22},
    };
    for (const Case& c : cases) {
        Unlock(c.unlock);
        EXPECT_NEAR(Prestige().GetPrestigeValueThisTime(), c.value, 1e-12);
    }
    // Role 2: its parts open from the start, of every system, are not built, so they add nothing.
    CreateRole(2);
    EXPECT_NEAR(Prestige().GetPrestigeValueThisTime(), 0.22, 1e-12);
    Unlock({2104});
    EXPECT_NEAR(Prestige().GetPrestigeValueThisTime(), 0.22 + 0.05, 1e-12);
    Unlock({2105, 2106});
    EXPECT_NEAR(Prestige().GetPrestigeValueThisTime(), 0.22 + 0.15, 1e-12);
    // Fewer unlocked than it started with (none count at stage None) adds nothing.
    Models().UpdateModelData(EModuleType::Role, R"({"Id":2,"LockType":1,"QualityLevel":0,"MaxLevel":100})");
    EXPECT_NEAR(Prestige().GetPrestigeValueThisTime(), 0.22, 1e-12);
}

TEST_F(PrestigeTest, EveryPrestigeAddsItsValueToTheMultiplierAndAResetLosesThemAll) {
    EXPECT_DOUBLE_EQ(Prestige().GetPrestigeValueTotal(), 1.0);
    Unlock({1104, 1105, 1106, 1107, 1108, 1109, 1110});
    Rebirth(EBackupType::Prestige, 1);
    EXPECT_EQ(Prestige().GetPrestigeCountEver(), 1);
    EXPECT_NEAR(Prestige().GetPrestigeValueTotal(), 1.22, 1e-12);

    CreateRole(2);
    Unlock({2104, 2105});
    EXPECT_NEAR(Prestige().GetPrestigeValueThisTime(), 0.10, 1e-12);
    Rebirth(EBackupType::Prestige, 1);
    EXPECT_EQ(Prestige().GetPrestigeCountEver(), 2);
    EXPECT_NEAR(Prestige().Get(0)->Value(), 0.22, 1e-12);
    EXPECT_NEAR(Prestige().Get(1)->Value(), 0.10, 1e-12);
    EXPECT_NEAR(Prestige().GetPrestigeValueTotal(), 1.32, 1e-12);
    // The new game starts from its first role's parts only.
    EXPECT_EQ(Parts().GetUnlockPartsByRoleId(1).size(), 3u);
    EXPECT_EQ(Parts().Get(2101), nullptr);

    Restart();
    LoadAll();
    EXPECT_NEAR(Prestige().GetPrestigeValueTotal(), 1.32, 1e-12);

    Rebirth(EBackupType::Reset, 1);
    EXPECT_EQ(Prestige().GetPrestigeCountEver(), 0);
    EXPECT_DOUBLE_EQ(Prestige().GetPrestigeValueTotal(), 1.0);
}

TEST_F(PrestigeTest, AValueIsReadAsTextSoAMissingOneIsZero) {
    Models().UpdateModelData(EModuleType::Prestige, R"({"Id":0,"value":0.5})");
    Models().UpdateModelData(EModuleType::Prestige, R"({"Id":1})");
    EXPECT_DOUBLE_EQ(Prestige().Get(0)->Value(), 0.5);
    EXPECT_DOUBLE_EQ(Prestige().Get(1)->Value(), 0.0);
    EXPECT_DOUBLE_EQ(Prestige().GetPrestigeValueTotal(), 1.5);
}

} // namespace
} // namespace brumbix::test

namespace brumbix::test {
namespace {

// The shipped tables: the first vehicle starts with its frame and a fixed part of each of systems 2 and
// 3 open, every later vehicle likewise.
class ShippedPrestigeTest : public PrestigeTest {
protected:
    bool UseContentTables() const override { return true; }
};

TEST_F(ShippedPrestigeTest, ALaterVehiclePaysOnlyForThePartsBuiltOnIt) {
    EXPECT_EQ(Parts().GetUnlockPartsByRoleId(1).size(), 1u);
    EXPECT_DOUBLE_EQ(Prestige().GetPrestigeValueThisTime(), 0.0);
    struct Case {
        const char* what;
        std::vector<std::int32_t> unlock;
        int role; // a vehicle bought, or advanced to its second stage, before the parts are unlocked
        double value;
    };
    // Each case adds to the ones before; systems 2 to 4 of a vehicle are of its second stage.
    const Case cases[] = {
        {"one vehicle, three parts built", {1102, 1103, 1104}, 0, 0.0},
        {"one vehicle, five parts built", {1105, 1106}, 0, 0.02},
        {"one vehicle, every part built", {1107, 1108, 1109, 1110}, 0, 0.22},
        {"a second vehicle, nothing built on it", {}, 2, 0.22},
        {"the second vehicle at its second stage, nothing built on it", {}, -2, 0.22},
        {"a third vehicle, nothing built on it", {}, 3, 0.22},
        {"the second vehicle, two parts built", {2102, 2103}, 0, 0.32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.role > 0) {
            CreateRole(c.role);
        } else if (c.role < 0) {
            Models().UpdateModelData(EModuleType::Role,
                                     R"({"Id":)" + std::to_string(-c.role) +
                                         R"(,"LockType":1,"QualityLevel":2,"MaxLevel":100})");
        }
        Unlock(c.unlock);
        EXPECT_NEAR(Prestige().GetPrestigeValueThisTime(), c.value, 1e-12);
    }
    EXPECT_EQ(Parts().GetUnlockPartsByRoleId(2).size(), 6u) << "its frame, two parts built and three fixed";
}

} // namespace
} // namespace brumbix::test
