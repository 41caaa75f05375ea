/*
 * Compares the JSON texts built for analytics with stored ones, at several stages of a game. Each
 * stage is a key in the fixture file that holds one entry per query. The comparison is on the text
 * itself, so a change in field order or number format fails as well as a wrong value.
 */
#include "game/flow/human/HumanLogger.h"

#include "game/state/fixture/StateFixture.h"
#include "game/state/role/RoleData.h"
#include "game/state/skill/SkillData.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brumbix::test {
namespace {

// The snapshots as the analytics receive them, field order included, against fixtures/snapshots.json.
class HumanLoggerTest : public StateFixture {
protected:
    // The ordered JSON type keeps the fields as the file has them, where the plain one would sort
    // them by name.
    static nlohmann::ordered_json Expected() {
        const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
        std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") /
                           "tests/game/flow/human/fixtures/snapshots.json");
        // Parsing without exceptions gives a discarded value for a missing or broken file. It
        // contains no stage, so the comparison fails with the "no fixture" text instead of a
        // throw.
        return nlohmann::ordered_json::parse(file, nullptr, false);
    }
    static std::string ExpectedText(const char* progress, const char* query) {
        const nlohmann::ordered_json all = Expected();
        return all.contains(progress) ? all[progress][query].dump()
                                      : "<no fixture " + std::string(progress) + ">";
    }
    void ExpectSnapshots(const char* progress) {
        SCOPED_TRACE(progress);
        EXPECT_EQ(HumanLogger::QueryFinishRole(), ExpectedText(progress, "QueryFinishRole"));
        EXPECT_EQ(HumanLogger::QueryUnFinishRole(), ExpectedText(progress, "QueryUnFinishRole"));
        EXPECT_EQ(HumanLogger::QueryAllSkill(), ExpectedText(progress, "QueryAllSkill"));
        EXPECT_EQ(HumanLogger::QueryPrestige(), ExpectedText(progress, "QueryPrestige"));
    }
};

TEST_F(HumanLoggerTest, BeforeAnyRecordEverySnapshotIsEmpty) {
    // Loads the models without starting a new game, so there is no role, part or skill record yet.
    LoadAll();
    ExpectSnapshots("no records");
}

TEST_F(HumanLoggerTest, ANewGameThenSomeLevelsThenAFinishedRoleAndAnotherStarted) {
    LoadAll();
    NewGame(1);
    Drain();
    ExpectSnapshots("new game");

    // The second argument is the number of levels to add, not the level to reach. The stages build
    // on each other, so their order matters.
    LevelPart(1101, 7);
    LevelPart(1102, 2);
    Drain();
    ExpectSnapshots("levelled");

    for (const PartsData* part : Parts().GetPartsByRoleId(1, EQualityLevel::One)) {
        // Adds just what is missing: a part at level 7 with a maximum of 100 would get 93.
        LevelPart(part->Id(), part->GetMaxLevel() - part->CurrentLevel());
    }
    CreateRole(2);
    CreateRole(3); // no parts: at its full level from the start
    Drain();
    ExpectSnapshots("role 1 finished, roles 2 and 3 started");
}

TEST_F(HumanLoggerTest, TheTwoRoleQueriesAreLoggedWithTheirJson) {
    LoadAll();
    NewGame(1);
    Drain();
    const std::string finished = HumanLogger::QueryFinishRole();
    const std::string unfinished = HumanLogger::QueryUnFinishRole();
    (void)HumanLogger::QueryAllSkill();
    (void)HumanLogger::QueryPrestige();
    // The name is followed directly by the JSON, so this matches only the full line of that query.
    // The count of 1 also shows that the calls after it did not log it again.
    EXPECT_EQ(m_Log.Count("QueryFinishRole" + finished), 1);
    EXPECT_EQ(m_Log.Count("QueryUnFinishRole" + unfinished), 1);
    for (const std::string& line : m_Log.Texts()) {
        // The key "RoleId" serves as the mark of the skill snapshot, so no logged line may contain
        // it, the two role queries' lines included.
        EXPECT_EQ(line.find("\"RoleId\""), std::string::npos) << "the skill snapshot is not logged: " << line;
    }
}

} // namespace
} // namespace brumbix::test
