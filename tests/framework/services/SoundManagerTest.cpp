/*
 * Follows sounds from request to release against a loader that answers only on demand. PlaySound
 * hands out an id and normally files a load request; the test answers it with a clip, and the
 * manager passes that to the sound component, which seats it on an idle agent of the named group
 * or refuses it. Frames then advance the mixer and the world, where fades move and stopped sounds
 * are released. Tests watch three places: the manager's record for an id, the agent's audio
 * source, and the loader's count of clips given back. Requests are addressed by index, so the
 * order of the plays in a test matters.
 */
#include "framework/services/sound/SoundManager.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/services/ScriptedAssets.h"
#include "framework/services/sound/LoadSoundAsset.h"
#include "framework/services/sound/PlaySoundParams.h"
#include "framework/services/sound/SoundAgentHelper.h"
#include "framework/services/sound/SoundComponent.h"
#include "framework/services/sound/SoundGroupAgent.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "host/scene/GameObject.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix {
namespace {

SoundManager& Sound() {
    return GameEntry::Sound();
}

// The sound component on the persistent root, with the game's three groups: two music agents (one mixer
// group for both), two sound agents (the second with a mixer group of its own), one interface agent.
class SoundManagerTest : public test::ScriptedAssetsFixture {
protected:
    // The base set-up comes first because it installs the scripted loader and provides the host
    // whose world the component is added to.
    void SetUp() override {
        ScriptedAssetsFixture::SetUp();
        std::vector<SoundGroup> groups = {
            {"Music", false, false, 1.0f, 2},
            {"Sound", false, false, 0.5f, 2},
            {"UISound", false, true, 1.0f, 1},
        };
        auto component = std::make_unique<SoundComponent>(
            std::move(groups), std::vector<std::string>{"Master/Music", "Master/Sound", "Master/Sound/1"});
        // Both pointers are borrowed: the world owns the object and the object owns the component,
        // so neither may be used once the object is destroyed.
        m_Object = &Host().SceneWorld().PersistentRoot().CreateChild("Sound");
        m_Component = static_cast<SoundComponent*>(m_Object->AddComponent(std::move(component)));
    }

    // A play request answered at once with a clip of `seconds`.
    int PlayNow(const std::string& group, double seconds, PlaySoundParams* params = nullptr) {
        // The request count goes into the path to keep it new each time, as in "Sound/Music2.wav"
        // when two requests came before. A short clip is kept and replayed without a load, so a
        // repeated path could file no request and the answer below would go to an older one.
        const int id = Sound().PlaySound(
            "Sound/" + group + std::to_string(m_Loader->requests.size()) + ".wav", group, params, {});
        m_Loader->Answer(m_Loader->requests.size() - 1, test::ClipAsset("clip", seconds));
        return id;
    }
    // Each play takes a fresh object from the pool, and no test touches it again after handing it
    // to PlaySound.
    PlaySoundParams* Params() { return ReferencePool::Acquire<PlaySoundParams>(); }
    // Null covers a sound that is still loading as well as one that was refused or released, since
    // none of these holds an agent.
    const host::AudioSource* SourceOf(int id) const {
        SoundAgentHelper* agent = m_Component->GetAgent(id);
        return agent != nullptr ? agent->Source() : nullptr;
    }
    // False for a paused sound too: its source stops reporting that it plays, although its agent
    // still counts as busy.
    bool Playing(int id) const {
        const host::AudioSource* source = SourceOf(id);
        return source != nullptr && source->IsPlaying();
    }
    // One world frame of exactly `seconds` of real time.
    void Step(float seconds) {
        // Goes around the host clock and GameEntry::Update and passes the same value as scaled and
        // unscaled time, so a fade can be computed exactly from the number of steps. The mixer
        // advances before the world, in the same order as Frame.
        Host().Audio().Advance(seconds);
        Host().SceneWorld().Update(seconds, seconds);
        Host().SceneWorld().EndOfFrame();
    }
    const std::string& PathOf(std::size_t request) const { return m_Loader->requests.at(request).path; }

    host::GameObject* m_Object = nullptr;
    SoundComponent* m_Component = nullptr;
};

// The loader is never answered here, so all three sounds stay in the loading state: they have an
// id and a record, but no agent.
TEST_F(SoundManagerTest, IdsComeAtOnceInOrderAndEachLoadsItsClip) {
    EXPECT_EQ(Sound().SoundBackEnd(), m_Component);
    EXPECT_EQ(Sound().PlaySound("Sound/a.wav", "Sound"), 1);
    EXPECT_EQ(Sound().PlaySound("Sound/b.wav", "Sound"), 2);
    EXPECT_EQ(Sound().PlaySound("Sound/c.wav", "UISound"), 3);
    ASSERT_EQ(m_Loader->requests.size(), 3u);
    EXPECT_EQ(m_Loader->requests[2].path, "Sound/c.wav");
    EXPECT_EQ(m_Loader->requests[2].kind, host::AssetKind::AudioClip);
    const LoadSoundAsset* record = Sound().GetSoundParam(3);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GroupName(), "UISound");
    EXPECT_FALSE(record->IsLoadFinish());
    EXPECT_EQ(m_Component->GetAgent(3), nullptr) << "nothing plays before the clip";
}

// The table shows how mixer paths are matched: an agent takes the path that ends in its own index
// if there is one, as Sound 1 does with "Master/Sound/1", and otherwise the path of its group, as
// Music 1 does.
TEST_F(SoundManagerTest, AgentsArePerGroupOnTheirMixerGroupsAndTakeTheParameters) {
    const struct {
        const char* group;
        int index;
        const char* object;
        const char* output;
    } agents[] = {
        {"Music", 0, "Music 0", "Master/Music"}, {"Music", 1, "Music 1", "Master/Music"},
        {"Sound", 0, "Sound 0", "Master/Sound"}, {"Sound", 1, "Sound 1", "Master/Sound/1"},
        {"UISound", 0, "UISound 0", nullptr},
    };
    for (const auto& a : agents) {
        const SoundGroupAgent* group = m_Component->GetGroupAgent(a.group);
        ASSERT_NE(group, nullptr) << a.group;
        SoundAgentHelper* agent = group->Agents().at(static_cast<std::size_t>(a.index));
        EXPECT_EQ(agent->GetGameObject().Name(), a.object);
        EXPECT_EQ(agent->GetGameObject().Parent()->Name(), std::string(a.group) + " - Group");
        const host::AudioMixerGroup* output = agent->Source()->Output();
        if (a.output == nullptr) {
            EXPECT_EQ(output, nullptr) << a.object << ": no mixer group, straight to the master";
        } else {
            ASSERT_NE(output, nullptr) << a.object;
            EXPECT_EQ(output->Path(), a.output);
        }
    }

    // Every parameter gets a value that can be told apart on the source, and the start time is
    // checked with a tolerance because it is read back from a playback position.
    ObjectRef handed;
    PlaySoundParams* params = Params();
    params->SetTime(0.25f);
    params->SetLoop(true);
    params->SetVolume(0.5f);
    params->SetPitch(1.5f);
    params->SetPanStereo(-0.5f);
    params->SetSpatialBlend(1.0f);
    params->SetMaxDistance(20.0f);
    params->SetDopplerLevel(0.0f);
    params->SetCallback([&](ObjectRef handle) { handed = handle; });
    const int sound = PlayNow("Sound", 1.0, params);
    SoundAgentHelper* agent = m_Component->GetAgent(sound);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(handed, ObjectRef(agent)) << "the callback gets the agent";
    const host::AudioSource& source = *agent->Source();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 1e-4);
    EXPECT_TRUE(source.Loop());
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f) << "the agent's 1 x the group's 0.5 x the sound's 0.5";
    EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(source.PanStereo(), -0.5f);
    EXPECT_FLOAT_EQ(source.SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source.MaxDistance(), 20.0f);
    EXPECT_FLOAT_EQ(source.DopplerLevel(), 0.0f);
    EXPECT_FALSE(source.Mute());

    const int ui = PlayNow("UISound", 1.0);
    EXPECT_TRUE(SourceOf(ui)->Mute()) << "the group is muted";
    // Muting by parameter is tried in the Sound group, which is not muted itself, so the result
    // can come only from the parameter. It takes the group's second agent, as the first sound
    // still plays.
    PlaySoundParams* muted = Params();
    muted->SetMuteInSoundGroup(true);
    EXPECT_TRUE(SourceOf(PlayNow("Sound", 1.0, muted))->Mute());

    // SetVolume replaces the agent's own factor and leaves the other two alone: 0.5 x 0.5 x 0.5 =
    // 0.125 on a sound that is already playing. Agent::Volume gives back just that first factor.
    Sound().SetVolume("Sound", 0.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.125f) << "the agent's own volume now 0.5";
    EXPECT_FLOAT_EQ(agent->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, AMusicTrackReplacesTheLastAndTheLastIsReleased) {
    const int first = PlayNow("Music", 10.0);
    const int sound = PlayNow("Sound", 10.0);
    SoundAgentHelper* firstAgent = m_Component->GetAgent(first);
    const int second = PlayNow("Music", 10.0);
    EXPECT_NE(m_Component->GetAgent(second), firstAgent);
    EXPECT_FALSE(firstAgent->Source()->IsPlaying()) << "stopped for the new track";
    EXPECT_TRUE(Playing(second));
    EXPECT_TRUE(Playing(sound)) << "other groups play on";
    // Without a fade-out the old track falls silent at once, but its record and clip go only when
    // a frame runs, so these checks need the frame before them.
    Frame();
    EXPECT_EQ(Sound().GetSoundParam(first), nullptr);
    EXPECT_EQ(m_Loader->Unloads(PathOf(0)), 1);

    const int third = PlayNow("Music", 10.0);
    EXPECT_EQ(m_Component->GetAgent(third), firstAgent) << "the idle agent again";
    EXPECT_FALSE(Playing(second));
    Frame();
    EXPECT_EQ(Sound().GetSoundParam(second), nullptr);
    // Left are the third track and the one from the Sound group; the first two tracks have been
    // released.
    EXPECT_EQ(Sound().Count(), 2u);
}

// Fades move by the frame time they are given, whatever its size, and by real time: a game running at
// another speed does not change them.
TEST_F(SoundManagerTest, FadesFollowTheFrameTimeFromWhereTheyStart) {
    // The steps run from fine to very coarse, so a fade that counted frames or assumed a fixed
    // step would miss the expected values. Each round ends with its sound released, which leaves
    // the Music group free for the next.
    for (const float dt : {1.0f / 60.0f, 1.0f / 45.0f, 1.0f / 30.0f, 0.15f}) {
        PlaySoundParams* params = Params();
        params->SetFadeInSeconds(0.6f);
        params->SetFadeOutSeconds(0.4f);
        const int id = PlayNow("Music", 10.0, params);
        const host::AudioSource* source = SourceOf(id);
        ASSERT_NE(source, nullptr);
        EXPECT_FLOAT_EQ(source->Volume(), 0.0f) << dt;
        const auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                Step(dt);
            }
        };
        // The cut to an int may stop short of 0.3 s, so the expected volume is worked out from the
        // steps really taken. At 1/45 s that is 13 steps and 13 / 45 / 0.6 = 0.481, not 0.5.
        const int toHalf = static_cast<int>(0.3f / dt);
        step(toHalf);
        const float half = std::min(1.0f, static_cast<float>(toHalf) * dt / 0.6f);
        EXPECT_NEAR(source->Volume(), half, 1e-4f) << dt << ": fade-in, lerp over 0.6 s";

        // A stop fades from where the fade-in was to silence over the whole fade-out.
        Sound().StopSound(id);
        // At 0.15 s a step the fade-in stood at 0.5, and one step of fade-out leaves 0.5 x (1 -
        // 0.15 / 0.4) = 0.3125. A fade-out that began from full volume would give 0.625.
        step(1);
        EXPECT_NEAR(source->Volume(), half * (1.0f - std::min(1.0f, dt / 0.4f)), 1e-4f) << dt;
        // Adding 0.999 rounds the step count up: 0.4 / 0.15 becomes 3 steps, which together with
        // the one above is sure to pass the end of the fade.
        step(static_cast<int>(0.4f / dt + 0.999f));
        EXPECT_FALSE(source->IsPlaying()) << dt;
        EXPECT_FLOAT_EQ(source->Volume(), 0.0f) << dt;
        // The release is seen on a further step, and since Step does not call GameEntry::Update it
        // must come from the world's side.
        step(1);
        EXPECT_EQ(Sound().GetSoundParam(id), nullptr) << dt << ": released once stopped";
    }

    // Pause fades out and then pauses; resume fades back in; both on real time.
    PlaySoundParams* params = Params();
    params->SetFadeInSeconds(0.5f);
    params->SetFadeOutSeconds(0.5f);
    const int id = PlayNow("Music", 10.0, params);
    const host::AudioSource* source = SourceOf(id);
    // At four times the speed, a fade on scaled time would be over long before the half-way checks
    // below, which expect about 0.5 after a quarter of a second.
    Host().Time().SetTimeScale(4.0f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    Sound().PauseSound(id);
    // Seconds(0.25) runs 11 frames, as 0.25 x 45 + 0.5 is cut to an int. At 45 frames a second
    // that is 0.244 s and a volume near 0.511, which is why the check allows 0.03.
    Seconds(0.25);
    EXPECT_TRUE(source->IsPlaying()) << "fading out";
    EXPECT_NEAR(source->Volume(), 0.5f, 0.03f);
    Seconds(0.3);
    EXPECT_TRUE(source->IsPaused());
    Frames(5);
    EXPECT_NE(Sound().GetSoundParam(id), nullptr) << "a paused sound is kept";
    Sound().ResumeSound(id);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.25);
    EXPECT_NEAR(source->Volume(), 0.5f, 0.03f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    Host().Time().SetTimeScale(1.0f);
}

TEST_F(SoundManagerTest, PauseAndResumeByGroupTouchOnlyThatGroup) {
    const int music = PlayNow("Music", 10.0);
    const int sound = PlayNow("Sound", 10.0);
    // The unanswered request does not disturb the track that plays: replacing it waits until the
    // new clip is there. Meanwhile the group calls have to reach this record as well, though it
    // has no agent.
    const int loading = Sound().PlaySound("Music/next.wav", "Music");
    Sound().PauseSound("Music");
    EXPECT_TRUE(SourceOf(music)->IsPaused());
    EXPECT_TRUE(Playing(sound));
    EXPECT_TRUE(Sound().GetSoundParam(loading)->IsPause()) << "remembered for when its clip comes";
    Frames(5);
    EXPECT_NE(Sound().GetSoundParam(music), nullptr) << "a paused sound is not released";
    Sound().ResumeSound("Music");
    EXPECT_TRUE(Playing(music));
    EXPECT_FALSE(Sound().GetSoundParam(loading)->IsPause());
}

TEST_F(SoundManagerTest, StopAndPauseBeforeTheClipAreHonouredWhenItComes) {
    struct Case {
        const char* name;
        // The element type picks the overload that takes an id; PauseSound and ResumeSound also
        // accept a group name.
        std::vector<void (SoundManager::*)(int)> calls;
        bool playing;
        bool paused;
    };
    const Case cases[] = {
        {"stop", {&SoundManager::StopSound}, false, false},
        {"pause", {&SoundManager::PauseSound}, false, true},
        {"pause then resume", {&SoundManager::PauseSound, &SoundManager::ResumeSound}, true, false},
        {"stop and pause", {&SoundManager::PauseSound, &SoundManager::StopSound}, false, false},
    };
    for (const Case& c : cases) {
        // One path serves all four cases because a 10 second clip is not kept. With a short clip
        // the later cases would play at once and leave no request to answer.
        const int id = Sound().PlaySound("Sound/late.wav", "Sound");
        for (auto call : c.calls) {
            (Sound().*call)(id);
        }
        m_Loader->Answer(m_Loader->requests.size() - 1, test::ClipAsset("late", 10.0));
        const host::AudioSource* source = SourceOf(id);
        // Even a sound stopped before its clip came gets an agent first; it loses it on the next
        // frame, so this check must stand before Frame.
        ASSERT_NE(source, nullptr) << c.name;
        EXPECT_EQ(source->IsPlaying(), c.playing) << c.name;
        EXPECT_EQ(source->IsPaused(), c.paused) << c.name;
        Frame();
        EXPECT_EQ(Sound().GetSoundParam(id) != nullptr, c.playing || c.paused)
            << c.name << ": a stopped sound is released";
        // Ends the cases that are still playing or paused and does nothing for those already
        // released. The two frames free the agent, so no case finds the group filled by earlier
        // ones.
        Sound().StopSound(id);
        Frames(2);
    }
    EXPECT_EQ(Sound().Count(), 0u);
}

TEST_F(SoundManagerTest, ASoundThatEndsByItselfReleasesItsAgentAndClipOnce) {
    const int id = PlayNow("UISound", 0.1);
    SoundAgentHelper* agent = m_Component->GetAgent(id);
    Seconds(0.2);
    EXPECT_EQ(Sound().GetSoundParam(id), nullptr);
    EXPECT_EQ(m_Component->GetAgent(id), nullptr);
    // Id 0 marks an agent without a sound; the ids given to sounds start at 1.
    EXPECT_EQ(agent->SoundId(), 0);
    EXPECT_EQ(agent->Source()->Clip(), nullptr);
    EXPECT_EQ(m_Loader->Unloads(PathOf(0)), 1);
    // Releasing an id that has already gone must not give the clip back twice, which would upset
    // the loader's count of references.
    Sound().Release(id);
    EXPECT_EQ(m_Loader->Unloads(PathOf(0)), 1);
    EXPECT_EQ(m_Component->GetGroupAgent("UISound")->FirstIdleAgent(), agent) << "free for the next sound";

    // The lambda is called on the spot to build looping parameters in the argument. The group's
    // one agent must be free by now, or this play would be refused.
    const int looped = PlayNow("UISound", 0.1, [this] {
        PlaySoundParams* p = Params();
        p->SetLoop(true);
        return p;
    }());
    // Half a second is five lengths of the 0.1 s clip.
    Seconds(0.5);
    EXPECT_TRUE(Playing(looped)) << "a loop never ends by itself";
}

TEST_F(SoundManagerTest, AShortClipPlaysAgainWithoutALoadAndALongOneLoadsEachTime) {
    const struct {
        const char* name;
        double seconds;
        bool kept;
    } cases[] = {
        {"effect", 0.2, true},
        {"track", 10.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Sound/") + c.name + ".wav";
        // Counts from earlier cases stay in the loader, so each case compares with its own start.
        // The effect begins at 0 and ends at 1 request; the track begins at 1 and ends at 3.
        const std::size_t before = m_Loader->requests.size();
        const int first = Sound().PlaySound(path, "Sound");
        m_Loader->Answer(before, test::ClipAsset(c.name, c.seconds));
        ASSERT_TRUE(Playing(first));
        // The first sound is released before the replay, so a replay without a load shows that the
        // clip outlives the sound that brought it in.
        Sound().Release(first);
        Seconds(0.1);
        EXPECT_EQ(m_Loader->Unloads(path), 1) << "the load is given back as before";

        const int again = Sound().PlaySound(path, "Sound");
        if (c.kept) {
            EXPECT_EQ(m_Loader->requests.size(), before + 1) << "no second load";
            EXPECT_TRUE(Playing(again)) << "plays at once";
            EXPECT_TRUE(Sound().GetSoundParam(again)->IsLoadFinish());
            Sound().Release(again);
            Seconds(0.1);
            EXPECT_EQ(m_Loader->Unloads(path), 1) << "nothing more to give back";
        } else {
            ASSERT_EQ(m_Loader->requests.size(), before + 2);
            EXPECT_FALSE(Playing(again)) << "waits for its clip";
            m_Loader->Answer(before + 1, test::ClipAsset(c.name, c.seconds));
            EXPECT_TRUE(Playing(again));
            Sound().Release(again);
            Seconds(0.1);
            EXPECT_EQ(m_Loader->Unloads(path), 2);
        }
    }
    // The effect is the one clip kept; the 10 second track was let go after each play.
    EXPECT_EQ(Sound().KeptClips(), 1u);
    // Starting again lets the kept clips go with every live sound.
    Sound().Initialize(m_Component);
    EXPECT_EQ(Sound().KeptClips(), 0u);
}

TEST_F(SoundManagerTest, FailuresEndTheSoundAndLaterCallsDoNothing) {
    // A clip that does not load.
    const int missing = Sound().PlaySound("Sound/none.wav", "Sound");
    m_Loader->Answer(0, nullptr);
    EXPECT_EQ(Sound().GetSoundParam(missing), nullptr);
    Sound().StopSound(missing);
    Sound().Release(missing);
    // A failed load left no reference behind, so neither the failure nor the later calls on the id
    // may give one back.
    EXPECT_EQ(m_Loader->Unloads("Sound/none.wav"), 0);

    // A group the component does not have.
    PlayNow("Voice", 1.0);
    EXPECT_TRUE(Logged("声音组:Voice 无效"));
    // Id 2 is the Voice sound, as the failed load above used up id 1. Its clip did arrive, so
    // unlike that one it has to be given back.
    EXPECT_EQ(Sound().GetSoundParam(2), nullptr);
    EXPECT_EQ(m_Loader->Unloads(PathOf(1)), 1);

    // No idle agent: the interface group has one, and it plays.
    PlayNow("UISound", 10.0);
    bool called = false;
    PlaySoundParams* params = Params();
    params->SetCallback([&](ObjectRef) { called = true; });
    const int refused = PlayNow("UISound", 10.0, params);
    EXPECT_TRUE(Logged("声音代理为空"));
    EXPECT_EQ(Sound().GetSoundParam(refused), nullptr);
    EXPECT_FALSE(called) << "a sound that did not start calls nobody back";
    // Of the four sounds in this test, only the first one in UISound is still alive.
    EXPECT_EQ(Sound().Count(), 1u);
}

TEST_F(SoundManagerTest, ASoundReleasedWhileItLoadsGivesBackTheReferenceWhenItArrives) {
    // The clip cannot be given back before the loader delivers it, so the unload count stays at 0
    // after the release and rises to 1 with the answer.
    const int early = Sound().PlaySound("Sound/slow.wav", "Sound");
    Sound().Release(early);
    EXPECT_EQ(Sound().GetSoundParam(early), nullptr);
    EXPECT_EQ(m_Loader->Unloads("Sound/slow.wav"), 0) << "nothing to give back yet";
    // A new sound reuses the pooled record meanwhile; the old answer must not play it.
    const int next = Sound().PlaySound("Sound/next.wav", "Sound");
    m_Loader->Answer(0, test::ClipAsset("slow", 1.0));
    EXPECT_EQ(m_Loader->Unloads("Sound/slow.wav"), 1);
    EXPECT_EQ(m_Component->GetAgent(next), nullptr);
    EXPECT_FALSE(Sound().GetSoundParam(next)->IsLoadFinish());
}

// A sound goes to the first free agent of its group in creation order; a paused sound keeps its agent,
// and a full group refuses a new sound (released, never heard) rather than take a busy agent.
TEST_F(SoundManagerTest, AFullGroupRefusesANewSoundAndAPausedOneKeepsItsAgent) {
    // Agents are listed in creation order, so the index tells which one a new sound should be
    // given.
    const std::vector<SoundAgentHelper*> agents = m_Component->GetGroupAgent("Sound")->Agents();
    const int shortOne = PlayNow("Sound", 0.1);
    const int longOne = PlayNow("Sound", 10.0);
    EXPECT_EQ(m_Component->GetAgent(shortOne), agents[0]);
    EXPECT_EQ(m_Component->GetAgent(longOne), agents[1]);
    Seconds(0.2);
    const int next = PlayNow("Sound", 10.0);
    EXPECT_EQ(m_Component->GetAgent(next), agents[0]) << "the first agent is free again";

    Sound().PauseSound(next);
    // The agent and its source differ here: the agent answers true while paused, which keeps its
    // place, whereas the source reports that it is not playing.
    EXPECT_TRUE(agents[0]->IsPlaying()) << "paused still counts as busy";
    PlaySoundParams* looped = Params();
    looped->SetLoop(true);
    const int refused = PlayNow("Sound", 0.1, looped);
    EXPECT_TRUE(Logged("声音代理为空"));
    EXPECT_EQ(Sound().GetSoundParam(refused), nullptr);
    EXPECT_EQ(m_Loader->Unloads(PathOf(m_Loader->requests.size() - 1)), 1) << "its clip given back";
    EXPECT_NE(Sound().GetSoundParam(next), nullptr) << "the paused sound is untouched";

    // Stopping a paused sound frees its agent at the next update.
    Sound().StopSound(next);
    Frame();
    EXPECT_EQ(Sound().GetSoundParam(next), nullptr);
    EXPECT_FALSE(agents[0]->IsPlaying());
    EXPECT_EQ(m_Component->GetAgent(PlayNow("Sound", 1.0)), agents[0]);
}

// The music group with two agents: a new track starts on the free agent while the old one fades out with
// its own fade-out; a third track before that fade has ended finds the group full.
TEST_F(SoundManagerTest, ANewTrackStartsOnTheFreeAgentWhileTheOldFadesOut) {
    PlaySoundParams* fading = Params();
    fading->SetFadeOutSeconds(0.5f);
    fading->SetLoop(true);
    const int first = PlayNow("Music", 10.0, fading);
    SoundAgentHelper* old = m_Component->GetAgent(first);
    const int second = PlayNow("Music", 10.0);
    EXPECT_NE(m_Component->GetAgent(second), old);
    EXPECT_TRUE(old->Source()->IsPlaying()) << "fading out";
    Seconds(0.25);
    EXPECT_NEAR(old->Source()->Volume(), 0.5f, 0.03f);
    // This is the third play of the test, hence id 3. It arrives half-way through the 0.5 s fade,
    // with one agent still fading and the other on the second track.
    EXPECT_EQ(PlayNow("Music", 10.0), 3);
    EXPECT_EQ(Sound().GetSoundParam(3), nullptr) << "both agents busy";
    // Together with the quarter second above this passes the 0.5 s fade-out. The check on the
    // second track shows that a refused newcomer does not stop the music that plays.
    Seconds(0.35);
    EXPECT_EQ(Sound().GetSoundParam(first), nullptr) << "released after its fade";
    EXPECT_TRUE(Playing(second));
}

// The group's volume, the user's volume (from the settings at start) and the row's multiply.
TEST_F(SoundManagerTest, VolumesMultiplyByGroupAndComeFromTheSettingsAtStart) {
    // The settings are written before the template is instantiated because the new component's
    // agents take their volumes when it starts.
    SettingManagerExtend::SetFloat(GameEntry::Setting(), EGameConfig::Music, 0.0f);
    SettingManagerExtend::SetFloat(GameEntry::Setting(), EGameConfig::Sfx, 0.5f);
    const host::TemplateLoad load = host::LoadTemplate("Startup", R"({"name": "Startup", "components": [
        {"type": "SoundComponent", "groups": [{"name": "Music", "volume": 0.8, "agentHelperCount": 2},
         {"name": "Sound", "agentHelperCount": 2}, {"name": "UISound"}]}]})");
    ASSERT_TRUE(load) << load.error();
    // The new component takes over as back-end from the one made in SetUp. PlayNow still works, as
    // it goes through the manager, but agents must be looked up on this component and not through
    // SourceOf, which asks m_Component.
    auto* component = Host().SceneWorld().Instantiate(*load.value(), nullptr)->GetComponent<SoundComponent>();
    ASSERT_EQ(Sound().SoundBackEnd(), component);
    // The Music setting drives its own group, while Sfx covers both Sound and UISound.
    const struct {
        const char* group;
        float volume;
    } settings[] = {{"Music", 0.0f}, {"Sound", 0.5f}, {"UISound", 0.5f}};
    for (const auto& s : settings) {
        for (SoundAgentHelper* agent : component->GetGroupAgent(s.group)->Agents()) {
            EXPECT_FLOAT_EQ(agent->Volume(), s.volume) << s.group;
        }
    }

    PlaySoundParams* row = Params();
    row->SetVolume(0.6f);
    const int music = PlayNow("Music", 10.0, row);
    const host::AudioSource* source = component->GetAgent(music)->Source();
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f) << "music off";
    Sound().SetVolume("Music", 0.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.24f) << "0.5 x the group's 0.8 x the row's 0.6";
    Sound().SetVolume("Sound", 1.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.24f) << "another group's volume leaves the music";
}

TEST_F(SoundManagerTest, WithoutItsBackEndTheModuleLetsClipsGo) {
    // The waiting sound is request 0 and the playing one request 1, which is why PathOf(1) is
    // checked below.
    const int loading = Sound().PlaySound("Sound/late.wav", "Sound");
    const int playing = PlayNow("Sound", 10.0);
    // From here m_Component points to a destroyed object, so the rest of the test speaks only to
    // the manager and the loader.
    Host().SceneWorld().DestroyImmediate(m_Object);
    EXPECT_EQ(Sound().SoundBackEnd(), nullptr);
    EXPECT_EQ(Sound().Count(), 0u);
    EXPECT_EQ(m_Loader->Unloads(PathOf(1)), 1) << "the playing sound's clip";
    // This clip comes after its sound and the back-end have gone, and it is still given back
    // exactly once.
    m_Loader->Answer(0, test::ClipAsset("late", 1.0));
    EXPECT_EQ(m_Loader->Unloads("Sound/late.wav"), 1);
    EXPECT_EQ(Sound().PlaySound("Sound/after.wav", "Sound"), 1) << "ids start again";
    (void)playing;
    (void)loading;
}

TEST_F(SoundManagerTest, TheComponentReadsItsGroupsFromATemplate) {
    const host::TemplateLoad good = host::LoadTemplate("Startup", R"({"name": "Startup", "components": [
        {"type": "SoundComponent", "mixerGroups": ["Master/Voice/1"],
         "groups": [{"name": "Voice", "mute": true, "volume": 0.5, "agentHelperCount": 3}, {"name": "Music"}]}]})");
    ASSERT_TRUE(good) << good.error();
    host::GameObject* copy = Host().SceneWorld().Instantiate(*good.value(), nullptr);
    ASSERT_NE(copy, nullptr);
    auto* component = copy->GetComponent<SoundComponent>();
    EXPECT_EQ(Sound().SoundBackEnd(), component) << "the newest component is the back-end";
    const SoundGroupAgent* voice = component->GetGroupAgent("Voice");
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->Group().m_Mute);
    EXPECT_FLOAT_EQ(voice->Group().m_Volume, 0.5f);
    ASSERT_EQ(voice->Agents().size(), 3u);
    // The second agent takes the path ending in its index 1, and both sides are compared as the
    // same mixer group object.
    EXPECT_EQ(voice->Agents()[1]->Source()->Output(), Host().Audio().FindGroup("Master/Voice/1"));
    EXPECT_EQ(component->GetGroupAgent("Music")->Agents().size(), 1u) << "one agent unless set";

    // The four bad inputs are a groups value that is not a list, an agent count given as text, a
    // group without a name, and a negative agent count.
    for (const char* bad :
         {R"({"groups": {"name": "Voice"}})", R"({"groups": [{"name": "Voice", "agentHelperCount": "2"}]})",
          R"({"groups": [{"volume": 1}]})", R"({"groups": [{"name": "Voice", "agentHelperCount": -1}]})"}) {
        // Adding 1 to the pointer skips the opening brace, so the fields join the component that
        // already holds "type"; the closing brace of the input then ends that component.
        std::string text =
            std::string(R"({"name": "Bad", "components": [{"type": "SoundComponent", )") + (bad + 1) + "]}";
        EXPECT_FALSE(host::LoadTemplate("Bad", text)) << bad;
    }
}

} // namespace
} // namespace brumbix
