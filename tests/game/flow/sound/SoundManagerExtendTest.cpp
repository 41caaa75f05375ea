/*
 * Plays sounds by table row and checks what reaches the sound manager, the asset loader and the
 * playing agents. The fixture loads the rows first and then hangs a sound component with the
 * groups those rows name under the persistent root. A play call looks up its row, takes a serial
 * id and asks for the clip; the scripted loader holds that request until a test answers it, and
 * only then does an agent play. Volume changes go the other way, from the manager to the agents of
 * each group.
 */
#include "game/flow/sound/SoundManagerExtend.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ScriptedAssets.h"
#include "framework/services/sound/LoadSoundAsset.h"
#include "framework/services/sound/SoundAgentHelper.h"
#include "framework/services/sound/SoundComponent.h"
#include "framework/services/sound/SoundGroupAgent.h"
#include "framework/services/sound/SoundManager.h"
#include "game/state/table/SoundTable.h"
#include "game/state/table/TableText.h"
#include "host/audio/AudioSource.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace brumbix {
namespace {

// Two rows of the Sound table and the game's three groups.
class SoundManagerExtendTest : public test::ScriptedAssetsFixture {
protected:
    void SetUp() override {
        ScriptedAssetsFixture::SetUp();
        // The texts are read by column: for GameBG, 1 is the row id to play by, Music the group,
        // then priority 0, loop 1 and volume 0.6. The first test checks these values on the
        // record.
        test::LoadText(GameEntry::Table().Sound(),
                       test::TableText({{"GameBG", "1", "", "Sound/GameBG.wav", "Music", "0", "1", "0.6"},
                                        {"Spin", "24", "", "Sound/Spin.wav", "UISound", "6", "1", "0.9"}}));
        auto component =
            std::make_unique<SoundComponent>(std::vector<SoundGroup>{{"Music", false, false, 1.0f, 2},
                                                                     {"Sound", false, false, 1.0f, 2},
                                                                     {"UISound", false, false, 1.0f, 2}},
                                             std::vector<std::string>{});
        m_Component = static_cast<SoundComponent*>(
            Host().SceneWorld().PersistentRoot().CreateChild("Sound").AddComponent(std::move(component)));
    }

    // Borrowed: the "Sound" object owns the component once it has been moved in.
    SoundComponent* m_Component = nullptr;
};

TEST_F(SoundManagerExtendTest, ARowPlaysOnItsGroupWithItsLoopVolumeAndPriority) {
    SoundManager& sound = GameEntry::Sound();
    const int id = SoundManagerExtend::PlaySound(sound, SoundDefine::GameBG);
    EXPECT_EQ(id, 1);
    // This request is not answered, so the record below is read while the clip is still loading.
    ASSERT_EQ(m_Loader->requests.size(), 1u);
    EXPECT_EQ(m_Loader->requests[0].path, "Sound/GameBG.wav");
    const LoadSoundAsset* record = sound.GetSoundParam(id);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GroupName(), "Music");
    EXPECT_TRUE(record->SoundParams()->Loop());
    EXPECT_FLOAT_EQ(record->SoundParams()->VolumeInSoundGroup(), 0.6f);
    EXPECT_EQ(record->SoundParams()->Priority(), 0);
    EXPECT_FLOAT_EQ(record->SoundParams()->FadeInSeconds(), 0.0f);
    // A gap of 60000 does not hold back this call, though the same row was asked for just before
    // without one; the ids run on from 1 to 2.
    EXPECT_EQ(SoundManagerExtend::PlaySound(sound, 1, 60000), 2) << "the gap form plays like the first";
}

TEST_F(SoundManagerExtendTest, AMissingRowPlaysNothingAndAnswersMinusOne) {
    SoundManager& sound = GameEntry::Sound();
    bool called = false;
    for (const int missing : {0, 2, 999, -1}) {
        EXPECT_EQ(SoundManagerExtend::PlaySound(sound, missing), -1) << missing;
        EXPECT_EQ(SoundManagerExtend::PlaySound(sound, missing, [&](ObjectRef) { called = true; }), -1);
        EXPECT_EQ(SoundManagerExtend::PlaySound(sound, missing, 60000), -1);
    }
    EXPECT_TRUE(m_Loader->requests.empty());
    EXPECT_EQ(sound.Count(), 0u);
    EXPECT_FALSE(called);
    // Four missing rows through three call forms make twelve failed plays, yet the first good one
    // still gets id 1.
    EXPECT_EQ(SoundManagerExtend::PlaySound(sound, SoundDefine::Spin), 1) << "no id was used up";
}

// The spin window's use: the callback gets the playing agent and sets its pitch.
TEST_F(SoundManagerExtendTest, TheCallbackGetsThePlayingAgent) {
    SoundAgentHelper* agent = nullptr;
    const int id = SoundManagerExtend::PlaySound(GameEntry::Sound(), 24, [&](ObjectRef handle) {
        agent = handle.As<SoundAgentHelper>();
        if (agent != nullptr) {
            agent->SetPitch(2.5f);
        }
    });
    // Answering request 0 runs the callback before the call returns, so the agent can be checked
    // on the next line.
    m_Loader->Answer(0, test::ClipAsset("spin", 0.5));
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent, m_Component->GetAgent(id));
    EXPECT_FLOAT_EQ(agent->Source()->Pitch(), 2.5f);
    EXPECT_TRUE(agent->Source()->Loop());
}

// The sound volume covers both Sound and UISound, while Music keeps the 0 set before it.
TEST_F(SoundManagerExtendTest, MusicAndSoundVolumesSetTheirGroups) {
    SoundManager& sound = GameEntry::Sound();
    SoundManagerExtend::SetMusicVolume(sound, 0.0f);
    SoundManagerExtend::SetSoundVolume(sound, 0.25f);
    const struct {
        const char* group;
        float volume;
    } expected[] = {{"Music", 0.0f}, {"Sound", 0.25f}, {"UISound", 0.25f}};
    for (const auto& e : expected) {
        for (SoundAgentHelper* agent : m_Component->GetGroupAgent(e.group)->Agents()) {
            EXPECT_FLOAT_EQ(agent->Volume(), e.volume) << e.group;
        }
    }
}

} // namespace
} // namespace brumbix
