/*
 * Drives a BundleResourceManager step by step over a packed sample and checks its queues,
 * reference counts, delayed unloading and failure answers. ManualReads stands in for the file
 * reads: the manager gets requests from its factory, and a test decides when they finish or fail.
 * Load queues a request whose answer lands in m_Answers and m_Objects, and Step runs one frame
 * plus one manager update, so a typical test goes Load, Step to start the read, Finish, then a few
 * Steps until the answer. The ArchiveFailureTest cases at the end go through the fixture's own
 * loading helpers instead of ManualReads.
 */
#include "framework/services/ResourceTestFixture.h"
#include "framework/services/resource/BundleResourceManager.h"
#include "host/asset/TextAsset.h"

#include <map>

namespace brumbix {
namespace {

// Archive reads that finish when the test says so, with the packed file's bytes or an error.
class ManualReads {
public:
    // Shared by a Request and m_Started, so the test can still finish a read after the manager has
    // taken ownership of the request.
    struct State {
        bool done = false;
        std::string error;
        std::vector<std::uint8_t> bytes;
    };

    class Request final : public host::ReadRequest {
    public:
        explicit Request(std::shared_ptr<State> state) : m_State(std::move(state)) {}
        bool IsDone() override { return m_State->done; }
        // A failure is known by its text alone, so Fail needs a non-empty error; an empty one
        // would look like a read that succeeded with no bytes.
        bool HasError() const override { return !m_State->error.empty(); }
        const std::string& Error() const override { return m_State->error; }
        // The bytes are moved out, so a second call returns an empty vector unless Finish has
        // filled the state again.
        std::vector<std::uint8_t> TakeBytes() override { return std::move(m_State->bytes); }

    private:
        std::shared_ptr<State> m_State;
    };

    // The lambda keeps a pointer to this ManualReads, which must therefore outlive any manager
    // that uses the factory.
    host::ReadRequestFactory Factory() {
        return [this](const std::string& path) {
            auto state = std::make_shared<State>();
            // Repeated reads of one path are appended and never removed, which lets StartedCount
            // reveal an archive that was read twice.
            m_Started[path].push_back(state);
            return std::make_unique<Request>(state);
        };
    }

    // Finishes every started read of the file whose path ends with `name`.
    void Finish(const std::string& name) {
        // Reads not started yet are unaffected, so a Step has to come between Load and Finish. The
        // match is by ending because the manager asks for full paths while tests know just the
        // archive name.
        for (auto& [path, states] : m_Started) {
            // The length is compared first because the sizes are unsigned: a path shorter than the
            // name would make the subtraction wrap round.
            if (path.size() >= name.size() &&
                path.compare(path.size() - name.size(), name.size(), name) == 0) {
                for (auto& state : states) {
                    state->bytes = test::ReadFileBytes(path);
                    state->done = true;
                }
            }
        }
    }
    // Ends every started read of the file whose path ends with `name` with an error.
    void Fail(const std::string& name, const std::string& error) {
        // The bytes stay empty, and as with Finish a read must have been started before it can
        // fail.
        for (auto& [path, states] : m_Started) {
            if (path.ends_with(name)) {
                for (auto& state : states) {
                    state->error = error;
                    state->done = true;
                }
            }
        }
    }
    // Counts finished and failed reads as well as running ones.
    int StartedCount(const std::string& name) const {
        int n = 0;
        for (const auto& [path, states] : m_Started) {
            if (path.size() >= name.size() &&
                path.compare(path.size() - name.size(), name.size(), name) == 0) {
                n += static_cast<int>(states.size());
            }
        }
        return n;
    }

private:
    std::map<std::string, std::vector<std::shared_ptr<State>>> m_Started;
};

class ArchiveLoadTest : public test::ResourceTestFixture {
protected:
    void SetUp() override {
        test::ResourceTestFixture::SetUp();
        WriteSampleContent();
        // Twelve files, each packed into an archive of its own, are two more than the ten loads
        // the manager runs at a time.
        for (int i = 1; i <= 12; ++i) {
            test::WriteFileText(m_Content / Name(i), "text " + std::to_string(i));
        }
        ASSERT_TRUE(Pack().ok());
        GameEntry::Localization().SetResourceMode(EResourceMode::StreamingAssets);
        // The manager under test is separate from GameEntry's own and takes its reads from
        // m_Reads; it borrows GameEntry's Scenes.
        m_Archives =
            std::make_unique<BundleResourceManager>(GameEntry::Resource().Scenes(), m_Reads.Factory());
        m_Archives->Initialize(EResourceMode::StreamingAssets);
    }
    void TearDown() override {
        // The manager goes before the base fixture takes down the framework it was built on.
        m_Archives.reset();
        test::ResourceTestFixture::TearDown();
    }

    static std::string Name(int i) {
        return "Text/T" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".txt";
    }
    static std::string ArchiveOf(int i) {
        return "text/t" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".assetbundle";
    }

    void Step() {
        Frame();
        // The test owns this manager, so its Update is called here, after Frame and with the
        // host's times for that frame.
        m_Archives->Update(m_Host->Time().DeltaTime(), m_Host->Time().UnscaledDeltaTime());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
        }
    }
    // Counts 45 steps to a second and adds one so that the whole interval passes: 3.0 seconds
    // gives 136 steps.
    void StepSeconds(double seconds) { Steps(static_cast<int>(seconds * 45.0) + 1); }

    // Loads a path, recording each answer as "<user data>=<text or none>".
    void Load(const std::string& path, std::string tag, int priority = 0,
              host::AssetKind kind = host::AssetKind::Any) {
        m_Archives->LoadAsset(path, kind, priority, std::any(std::move(tag)),
                              [this](const std::shared_ptr<host::Asset>& asset, const std::any& data) {
                                  auto text = host::AssetAs<host::TextAsset>(asset);
                                  // A text asset is recorded by its content, another kind by its
                                  // name and a null asset as "none", so one string shows both
                                  // which request was answered and how.
                                  m_Answers.push_back(std::any_cast<std::string>(data) + "=" +
                                                      (text    ? text->Text()
                                                       : asset ? asset->Name()
                                                               : "none"));
                                  // Holding the pointer keeps the asset alive and lets tests
                                  // compare identity, not just content.
                                  m_Objects.push_back(asset);
                              });
    }

    // The packed asset list, as the launch would have loaded it.
    void UseAssetList() {
        // The tests that load prefabs need this first: both prefabs sit in prefab/ui.assetbundle,
        // a name that does not follow from their paths as ArchiveOf does for the texts.
        const auto bytes = test::ReadFileBytes(m_Package / "Config/assethash.json");
        GameEntry::Localization().AssetList().ParseText(std::string(bytes.begin(), bytes.end()));
    }

    // Gives null once the archive is no longer registered, which is how tests see that it was
    // unloaded.
    const BundleInfo* Bundle(const std::string& name) const {
        return m_Archives->Bundles().GetBundleInfo(name);
    }

    // Declared before m_Archives and so destroyed after it, since the manager's read factory
    // points back here.
    ManualReads m_Reads;
    std::unique_ptr<BundleResourceManager> m_Archives;
    std::vector<std::string> m_Answers;
    std::vector<std::shared_ptr<host::Asset>> m_Objects;
};

TEST_F(ArchiveLoadTest, TwelveLoadsRunTenAtATime) {
    for (int i = 1; i <= 12; ++i) {
        Load(Name(i), std::to_string(i));
    }
    // LoadAsset just queues; no read starts before the first update.
    EXPECT_EQ(m_Archives->WaitingLoads().size(), 12u);
    Step();
    EXPECT_EQ(m_Archives->WorkingLoads().size(), 10u);
    EXPECT_EQ(m_Archives->WaitingLoads().size(), 2u);
    // The eleventh archive has not been asked for, so the limit holds back the reads themselves
    // and not merely their results.
    EXPECT_EQ(m_Reads.StartedCount(ArchiveOf(11)), 0);

    m_Reads.Finish(ArchiveOf(1));
    Step(); // stores archive 1 and starts archive 11 in the same update
    EXPECT_TRUE(Bundle(ArchiveOf(1))->LoadFinish);
    EXPECT_EQ(m_Reads.StartedCount(ArchiveOf(11)), 1);
    EXPECT_EQ(m_Archives->WorkingLoads().size(), 10u);
    EXPECT_EQ(m_Archives->WaitingLoads().size(), 1u);
    // The archive is stored one update before its asset can be answered, hence the extra steps.
    Steps(2);
    EXPECT_EQ(m_Answers, std::vector<std::string>{"1=text 1"});
}

TEST_F(ArchiveLoadTest, ThreeRequestsOfOnePathShareOneLoadAndOneTask) {
    for (const char* tag : {"a", "b", "c"}) {
        Load(Name(1), tag);
    }
    EXPECT_EQ(m_Archives->ParseTasks().size(), 1u);
    EXPECT_EQ(m_Archives->WaitingLoads().size(), 1u);
    // The asset counts its three requests, while the archive counts the one asset that uses it.
    // Releasing the archive per request would drive its count below zero.
    EXPECT_EQ(m_Archives->Assets().GetAssetInfo(Name(1))->RefCount, 3);
    EXPECT_EQ(Bundle(ArchiveOf(1))->RefCount, 1);
    Step();
    m_Reads.Finish(ArchiveOf(1));
    Steps(3);
    EXPECT_EQ(m_Answers, (std::vector<std::string>{"a=text 1", "b=text 1", "c=text 1"}));
    EXPECT_EQ(m_Objects[0], m_Objects[2]);
    EXPECT_EQ(m_Reads.StartedCount(ArchiveOf(1)), 1);

    // Loaded now: the next request is answered before LoadAsset returns.
    Load(Name(1), "d");
    EXPECT_EQ(m_Answers.back(), "d=text 1");
    EXPECT_EQ(m_Archives->Assets().GetAssetInfo(Name(1))->RefCount, 4);
}

// Priorities 0, 5, 0, 5 must give the order 2, 4, 1, 3 in both queues. No Step is taken, so the
// queues are seen whole before anything leaves them.
TEST_F(ArchiveLoadTest, HigherPrioritiesGoFirstInArrivalOrder) {
    const int priorities[] = {0, 5, 0, 5};
    for (int i = 0; i < 4; ++i) {
        Load(Name(i + 1), std::to_string(i + 1), priorities[i]);
    }
    std::vector<std::string> loads;
    for (const BundleLoadTask* task : m_Archives->WaitingLoads()) {
        loads.push_back(task->BundlePath);
    }
    EXPECT_EQ(loads, (std::vector<std::string>{ArchiveOf(2), ArchiveOf(4), ArchiveOf(1), ArchiveOf(3)}));
    std::vector<std::string> parses;
    for (const BundleParseTask* task : m_Archives->ParseTasks()) {
        parses.push_back(task->AssetPath);
    }
    EXPECT_EQ(parses, (std::vector<std::string>{Name(2), Name(4), Name(1), Name(3)}));
}

TEST_F(ArchiveLoadTest, DependenciesArriveBeforeTheAssetIsAnswered) {
    bool ready = false;
    // Dependencies are known only from the manifest, so it has to be loaded before the prefab is
    // requested.
    m_Archives->InitResources([&] { ready = true; });
    Step();
    m_Reads.Finish(BundleResourceManager::kManifestArchive);
    Steps(3);
    ASSERT_TRUE(ready);
    UseAssetList();
    // Taken after the manifest has arrived, so that its own archive is not mistaken for one of the
    // three added below.
    const std::size_t registered = m_Archives->Bundles().Count();

    Load("Prefab/UI/Main/UIMainWindow.prefab", "main");
    EXPECT_EQ(m_Archives->Bundles().Count(), registered + 3);
    EXPECT_EQ(m_Archives->ParseTasks().size(), 1u);
    // The asset's own archive comes first, then the ones it depends on.
    EXPECT_EQ(m_Archives->ParseTasks()[0]->RefList,
              (std::vector<std::string>{"prefab/ui.assetbundle", "atlas/icons.assetbundle",
                                        "font/latin.assetbundle"}));
    Step();
    m_Reads.Finish("prefab/ui.assetbundle");
    m_Reads.Finish("atlas/icons.assetbundle");
    Steps(4);
    EXPECT_TRUE(m_Answers.empty()); // the font's archive is still awaited
    m_Reads.Finish("font/latin.assetbundle");
    Steps(3);
    EXPECT_EQ(m_Answers, std::vector<std::string>{"main=UIMainWindow"});

    // A second asset of the same archive registers no archive and references all three again.
    Load("Prefab/UI/Common/UIToastWindow.prefab", "toast");
    EXPECT_EQ(m_Archives->Bundles().Count(), registered + 3);
    EXPECT_EQ(Bundle("prefab/ui.assetbundle")->RefCount, 2);
    EXPECT_EQ(Bundle("atlas/icons.assetbundle")->RefCount, 2);
    // No read has to be finished this time, because all three archives are already loaded.
    Steps(3);
    EXPECT_EQ(m_Answers.back(), "toast=UIToastWindow");
}

TEST_F(ArchiveLoadTest, AReleasedArchiveIsReusedWithinTheDelayAndUnloadedAfterIt) {
    Load(Name(1), "first");
    Step();
    m_Reads.Finish(ArchiveOf(1));
    Steps(3);
    ASSERT_EQ(m_Answers.size(), 1u);
    const auto first = m_Objects[0];

    m_Archives->UnloadAsset(Name(1));
    Step();
    EXPECT_FALSE(m_Archives->Assets().ContainsKey(Name(1)));
    // The asset entry is gone, but its archive stays registered with a count of zero while the
    // delay runs.
    EXPECT_EQ(Bundle(ArchiveOf(1))->RefCount, 0);
    StepSeconds(3.0);
    Load(Name(1), "again");
    // Nothing is queued for reading: the request takes the waiting archive back to a count of 1,
    // and the answer is the very same object as before.
    EXPECT_TRUE(m_Archives->WaitingLoads().empty());
    EXPECT_EQ(Bundle(ArchiveOf(1))->RefCount, 1);
    Steps(3);
    EXPECT_EQ(m_Answers.back(), "again=text 1");
    EXPECT_EQ(m_Objects.back(), first);
    EXPECT_EQ(m_Reads.StartedCount(ArchiveOf(1)), 1);

    m_Archives->UnloadAsset(Name(1));
    StepSeconds(4.0);
    // The archive is still there after 181 steps and gone after 361 more, so the delay lies
    // between 4 and about 12 seconds.
    EXPECT_NE(Bundle(ArchiveOf(1)), nullptr);
    StepSeconds(8.0);
    EXPECT_EQ(Bundle(ArchiveOf(1)), nullptr);
    EXPECT_EQ(m_Archives->PendingReleaseCount(), 0u);
}

TEST_F(ArchiveLoadTest, ClearUnusedAssetUnloadsZeroCountArchivesAtOnce) {
    Load(Name(1), "1");
    Load(Name(2), "2");
    Step();
    m_Reads.Finish(ArchiveOf(1));
    m_Reads.Finish(ArchiveOf(2));
    Steps(3);
    m_Archives->UnloadAsset(Name(1));
    Step();
    // One step has passed since the release, far less than the delay, so the archive goes because
    // of this call. The second archive is still referenced by its asset and must stay.
    m_Archives->ClearUnusedAsset();
    EXPECT_EQ(Bundle(ArchiveOf(1)), nullptr);
    EXPECT_NE(Bundle(ArchiveOf(2)), nullptr);
}

TEST_F(ArchiveLoadTest, AnAssetReleasedBeforeItsArchiveArrivesIsAnsweredWithNone) {
    Load(Name(1), "gone");
    Step();
    // The read is already running. The request must still be answered, once and with null, or its
    // caller would wait for ever.
    m_Archives->UnloadAsset(Name(1));
    Step();
    m_Reads.Finish(ArchiveOf(1));
    Steps(3);
    EXPECT_EQ(m_Answers, std::vector<std::string>{"gone=none"});
}

TEST_F(ArchiveLoadTest, ATaskBehindTenWaitingOnesWaitsForItsTurn) {
    UseAssetList();
    Load("Prefab/UI/Common/UIToastWindow.prefab", "toast");
    Step();
    // No manifest was loaded in this test, so the prefab waits for its own archive and for no
    // dependencies.
    m_Reads.Finish("prefab/ui.assetbundle");
    Steps(3);
    ASSERT_EQ(m_Answers, std::vector<std::string>{"toast=UIToastWindow"});
    for (int i = 1; i <= 10; ++i) {
        Load(Name(i), std::to_string(i));
    }
    // Its archive is here, but ten tasks still waiting for theirs stand before it.
    Load("Prefab/UI/Main/UIMainWindow.prefab", "main");
    Steps(5);
    // An update looks at the first ten tasks, and all of them lack their archives. When the first
    // text is answered, the prefab moves up to tenth place and is answered too.
    EXPECT_EQ(m_Answers.size(), 1u);
    m_Reads.Finish(ArchiveOf(1));
    Steps(4);
    EXPECT_EQ(m_Answers, (std::vector<std::string>{"toast=UIToastWindow", "1=text 1", "main=UIMainWindow"}));
}

TEST_F(ArchiveLoadTest, TheWrongKindIsAnsweredWithNoneAndLogged) {
    Load(Name(1), "texture", 0, host::AssetKind::Texture);
    Step();
    m_Reads.Finish(ArchiveOf(1));
    Steps(3);
    EXPECT_EQ(m_Answers, std::vector<std::string>{"texture=none"});
    EXPECT_TRUE(
        Logged(m_Log.Errors(), "Asset 'Text/T01.txt' cannot be loaded from archive 'text/t01.assetbundle'"));
}

TEST_F(ArchiveLoadTest, AFailedLoadGivesBackEveryReferenceItTook) {
    UseAssetList();
    struct Case {
        const char* name;
        std::string path;
        host::AssetKind kind;
        std::string archive;
        bool readFails;
    };
    // The two cases fail at different points: in the first the archive arrives but holds a text
    // where an atlas was asked for, in the second the read itself fails.
    const Case cases[] = {
        {"an atlas that is not an atlas", Name(1), host::AssetKind::SpriteAtlas, ArchiveOf(1), false},
        {"a missing archive", "Text/Nowhere.txt", host::AssetKind::Any, "text/nowhere.assetbundle", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Answers.clear();
        // Twice: the first request waits while the archive is read, the second joins it.
        Load(c.path, "a", 0, c.kind);
        Load(c.path, "b", 0, c.kind);
        Step();
        c.readFails ? m_Reads.Fail(c.archive, "no such file") : m_Reads.Finish(c.archive);
        Steps(3);
        ASSERT_EQ(m_Answers, (std::vector<std::string>{"a=none", "b=none"}));
        EXPECT_FALSE(m_Archives->Assets().ContainsKey(c.path));
        // The entry is still registered with a count of zero, and must be checked for null before
        // its count is read.
        ASSERT_NE(Bundle(c.archive), nullptr);
        EXPECT_EQ(Bundle(c.archive)->RefCount, 0);
        // Nothing holds the archive any more, so it goes after the usual delay.
        StepSeconds(12.0);
        EXPECT_EQ(Bundle(c.archive), nullptr);
    }
    // A failed manifest gives its archive back too.
    m_Archives->InitResources([] {});
    Step();
    m_Reads.Fail("bundle.assetbundle", "no such file");
    Steps(3);
    EXPECT_EQ(m_Archives->Assets().Count(), 0u);
    // The manifest's archive is registered under the manifest's asset name, not under a file name.
    EXPECT_EQ(Bundle(std::string(host::ArchiveManifest::kManifestAssetName))->RefCount, 0);
}

using ArchiveFailureTest = test::ResourceTestFixture;

TEST_F(ArchiveFailureTest, MissingAndDamagedArchivesAreLoggedAndAnsweredWithNone) {
    WriteSampleContent();
    ASSERT_TRUE(Pack().ok());
    // The file is overwritten after packing and before the mode is chosen, so the rest of the
    // package still expects a proper archive there.
    test::WriteFileText(m_Package / "bundle/sound/beep.assetbundle", "not an archive at all");
    UseMode(EResourceMode::StreamingAssets);
    InitResources();
    EXPECT_EQ(LoadNow("Text/Nowhere.txt"), nullptr);
    EXPECT_TRUE(Logged(m_Log.Errors(), "Archive 'text/nowhere.assetbundle' cannot be read"));
    EXPECT_EQ(LoadNow("Sound/Beep.wav"), nullptr);
    EXPECT_TRUE(Logged(m_Log.Errors(), "Archive 'sound/beep.assetbundle' is damaged: not an archive"));
    // A good archive still loads after two failures, so one bad file does not block the others.
    EXPECT_NE(LoadNow("Text/Hello.txt"), nullptr);
}

TEST_F(ArchiveFailureTest, AMissingManifestIsLoggedAndTheLaunchIsNotCalledBack) {
    WriteSampleContent();
    ASSERT_TRUE(Pack().ok());
    std::filesystem::remove(m_Package / "bundle/bundle.assetbundle");
    UseMode(EResourceMode::StreamingAssets);
    bool ready = false;
    GameEntry::Resource().InitResources([&] { ready = true; });
    ASSERT_TRUE(PumpUntil([&] { return Logged(m_Log.Errors(), "ArchiveManifest文件加载失败"); }));
    EXPECT_TRUE(Logged(m_Log.Errors(), "ArchiveManifest"));
    // One more frame gives a late callback the chance to show itself before ready is checked.
    Frame();
    EXPECT_FALSE(ready);
    EXPECT_EQ(m_Log.Errors().back(), "ArchiveManifest文件加载失败");
}

} // namespace
} // namespace brumbix
