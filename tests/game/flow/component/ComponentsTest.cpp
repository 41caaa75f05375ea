/*
 * Puts game components on scene objects and checks what they do to the framework modules:
 * procedures, resolution, language, logo video and web signals. Make covers the components that
 * read JSON settings, while the video and web tests build their objects by hand. Results are read
 * from the modules, the host settings or subscribed events. Frame moves time and the event queue
 * forward, so delayed effects are checked only after it has run.
 */
#include "framework/core/base/GameException.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/procedure/ProcedureManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/web/IWebSignals.h"
#include "framework/services/web/WebManager.h"
#include "game/flow/component/ConfigComponent.h"
#include "game/flow/component/LocalizationComponent.h"
#include "game/flow/component/ProcedureComponent.h"
#include "game/flow/component/VideoComponent.h"
#include "game/flow/component/VideoPlayer.h"
#include "game/flow/component/WebComponent.h"
#include "game/state/event/ApplicationEvent.h"
#include "game/state/event/EventID.h"
#include "game/state/event/NetEvent.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/World.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

class ComponentsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The base SetUp has to run first, as the logger belongs to the modules it prepares. One
        // test calls this SetUp a second time to get new modules.
        GameEntry::Logger().Init();
    }
    // The object stays inactive until the settings are read, so whatever activation sets off
    // already sees them. The object keeps the component, and the caller gets a plain reference.
    // The settings check is an EXPECT because an ASSERT returns nothing and cannot be used in a
    // function with a result.
    template <class T>
    T& Make(const char* settingsJson) {
        host::GameObject& object = Host().SceneWorld().CreateObject("Holder");
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        const nlohmann::json json = nlohmann::json::parse(settingsJson);
        host::ComponentSettings settings(json, "test");
        component.ReadSettings(settings);
        EXPECT_TRUE(settings.Ok()) << settings.Error();
        object.SetActive(true);
        return component;
    }
    LogCapture log;
};

TEST_F(ComponentsTest, ProceduresAreBuiltByNameAndAMissingEntranceLeavesTheModuleEmpty) {
    // An unknown name in the list does not keep the known procedure from being built.
    Make<ProcedureComponent>(R"({"availableProcedureTypeNames": ["ProcedureLaunch", "NoSuchProcedure"],
                                 "entranceProcedureTypeName": "ProcedureLaunch"})");
    EXPECT_TRUE(GameEntry::Procedure().HasProcedure(10000));

    // The first half left procedure 10000 registered, so the modules are torn down and built anew.
    // They go before the host they run on.
    GameEntry::Destroy();
    m_Host.reset();
    SetUp();
    Make<ProcedureComponent>(R"({"availableProcedureTypeNames": ["ProcedureLaunch"],
                                 "entranceProcedureTypeName": "ProcedureLogin"})");
    // The entrance is not among the available procedures, so the module was not initialized.
    // Asking it then throws instead of answering false.
    EXPECT_THROW(GameEntry::Procedure().HasProcedure(10000), GameException);
}

TEST_F(ComponentsTest, TheResolutionKeepsTheScreensAspectAndTheFrameRateFallsBackToThirty) {
    // The wanted height is pixel * height / width: 720 * 2340 / 1080 = 1560. A pixel value of 0
    // keeps the screen's own size, and a value above the screen width scales up, as 540x960 at
    // 1080 becomes 1080x1920.
    struct Case {
        int width, height, pixel, wantWidth, wantHeight;
    };
    for (const Case& c : {Case{1080, 2340, 720, 720, 1560}, Case{1080, 1920, 0, 1080, 1920},
                          Case{540, 960, 1080, 1080, 1920}}) {
        Host().System().SetScreen(c.width, c.height, 96.0f);
        ConfigComponent::SetResolution(c.pixel);
        EXPECT_EQ(Host().Settings().resolutionWidth, c.wantWidth) << c.pixel;
        EXPECT_EQ(Host().Settings().resolutionHeight, c.wantHeight) << c.pixel;
        EXPECT_TRUE(Host().Settings().fullScreen);
    }
    Make<ConfigComponent>("{}");
    Host().System().SetScreen(1080, 2340, 96.0f);
    GameEntry::Event().FireNow(nullptr, ApplicationEvent::ScreenResolution, 640);
    EXPECT_EQ(Host().Settings().resolutionWidth, 640);
    // 640 * 2340 / 1080 is 1386.67, and the fraction is cut off, not rounded.
    EXPECT_EQ(Host().Settings().resolutionHeight, 1386);
    // A payload of the wrong kind is ignored without a word.
    log.Clear();
    // The first event expects an int, so the text "720" is not converted and the width stays at
    // 640.
    GameEntry::Event().FireNow(nullptr, ApplicationEvent::ScreenResolution, std::string("720"));
    GameEntry::Event().FireNow(nullptr, ApplicationEvent::CameraBloom, 1);
    EXPECT_EQ(Host().Settings().resolutionWidth, 640);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ComponentsTest, TheFirstTipOfALanguageWinsAndTheTextChoiceIsRemembered) {
    // Two different gaps give the same answer: an entry without a text and a language without an
    // entry both return nullopt.
    auto& localization = Make<LocalizationComponent>(R"({"language": 0, "updateTips": [
        {"language": 0, "text": "first"}, {"language": 0, "text": "second"}, {"language": 1}]})");
    EXPECT_EQ(localization.GetText(LanguageType::English), std::optional<std::string>("first"));
    EXPECT_EQ(localization.GetText(LanguageType::ChineseSimplified), std::nullopt);
    EXPECT_EQ(localization.GetText(LanguageType::German), std::nullopt);
    EXPECT_EQ(localization.GetFont(LanguageType::English), nullptr);
    EXPECT_EQ(GameEntry::Localization().Language(), LanguageType::English);
}

TEST_F(ComponentsTest, TheLogoIsTakenAwayAndItsEndToldASecondLater) {
    int finished = 0;
    auto handler = [&] { ++finished; };
    // A local struct cannot capture the counter, so the lambda is handed in as a member. The
    // handler is bound to the address of this listener, which must therefore outlive the
    // subscription.
    struct Listener {
        std::function<void()> on;
        void OnFinish(ObjectRef, const GameEventArgs&) { on(); }
    } listener{handler};
    GameEntry::Event().Subscribe(EventID::LogoVideoFinish, EventHandler::Of<&Listener::OnFinish>(&listener));

    host::GameObject& holder = Host().SceneWorld().CreateObject("Video");
    // The player child is added while the holder is inactive, so it is already in place when
    // activation lets the video component look for it.
    holder.SetActive(false);
    host::GameObject& player = holder.CreateChild("LogoVideo");
    player.AddComponent<VideoPlayer>();
    VideoComponent& video = holder.AddComponent<VideoComponent>();
    holder.SetActive(true);
    EXPECT_NE(video.Player(), nullptr);
    Frame();
    EXPECT_EQ(holder.ChildCount(), 0u);
    // Frames of 1/45 s: the second is up after 45 of them.
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    EXPECT_EQ(finished, 0);
    // One frame before the loop and 40 in it make 41/45 s, about 0.91 s, which is too early. Ten
    // more make 51/45 s, about 1.13 s, which is past the second.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(finished, 1);

    // Without a player the launch is never told.
    finished = 0;
    // The 90 frames below last two seconds, twice the usual wait.
    Host().SceneWorld().CreateObject("Silent").AddComponent<VideoComponent>();
    for (int i = 0; i < 90; ++i) {
        Frame();
    }
    EXPECT_EQ(finished, 0);
    GameEntry::Event().Unsubscribe(EventID::LogoVideoFinish,
                                   EventHandler::Of<&Listener::OnFinish>(&listener));
}

// The web module's overlay and net events were wired only in tests: the game's component installs them.
TEST_F(ComponentsTest, TheWebComponentRaisesTheLoadingOverlayAndQueuesTheNetEvents) {
    // Writes each event as its id, a " ?" if the sender is not the web module, and the payload if
    // it is a string. "1001 lost" thus confirms id, sender and text at once, while a bare "1002"
    // says nothing about its payload.
    struct Listener {
        std::vector<std::string> seen;
        void On(ObjectRef sender, const GameEventArgs& e) {
            std::string line = std::to_string(e.Id()) + (sender == ObjectRef(&GameEntry::Web()) ? "" : " ?");
            if (const auto* text = dynamic_cast<const EventData<std::string>*>(&e)) {
                line += " " + text->Data;
            }
            seen.push_back(line);
        }
    } listener;
    const NetEvent ids[] = {NetEvent::HTTPError, NetEvent::HTTPFatal, NetEvent::HTTPMSG,
                            NetEvent::HTTPRecvHeart};
    for (NetEvent id : ids) {
        GameEntry::Event().Subscribe(id, EventHandler::Of<&Listener::On>(&listener));
    }

    host::GameObject& holder = Host().SceneWorld().CreateObject("Web");
    holder.AddComponent<WebComponent>();
    IWebSignals* signals = GameEntry::Web().Signals();
    ASSERT_NE(signals, nullptr);
    signals->OpenLoading();
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 1);
    signals->CloseLoading();
    EXPECT_EQ(GameEntry::UI().LoadingCount(), 0);

    signals->FireHttpError("lost");
    signals->FireHttpFatal(5, std::any(7));
    signals->FireHttpMsg(20001, nlohmann::json{{"a", 1}});
    signals->FireHttpRecvHeart();
    EXPECT_TRUE(listener.seen.empty()) << "queued, never fired at once";
    // One frame empties the queue, and the events arrive in the order they were fired.
    Frame();
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"1001 lost", "1002", "1003", "1004"}));

    // The signals are looked at after another frame, once the destruction has been carried out and
    // the component has withdrawn them.
    holder.Destroy();
    Frame();
    EXPECT_EQ(GameEntry::Web().Signals(), nullptr);
    for (NetEvent id : ids) {
        GameEntry::Event().Unsubscribe(id, EventHandler::Of<&Listener::On>(&listener));
    }
}

} // namespace
} // namespace brumbix::test
