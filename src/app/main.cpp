/*
 * Runs the program from one function: it settles arguments and folders, opens the host services
 * and the application, builds the game's objects as locals and hands control to app.Run. The
 * callbacks link the application's loop to the game and hold references to those locals, so the
 * objects must stay alive until Run returns. Locals are destroyed in reverse, which makes the
 * order of declaration the order of teardown too. A rejected argument or script exits with 2; a
 * failed start, screenshot or script run exits with a failure code.
 */
#include "app/Options.h"
#include "app/ShippedFolders.h"
#include "debug/DebuggerManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "game/flow/app/GameStartupHooks.h"
#include "game/flow/app/WindowPause.h"
#include "game/flow/boot/BootScene.h"
#include "game/state/app/GameManager.h"
#include "host/Application.h"
#include "host/Console.h"
#include "host/DataFolderLock.h"
#include "host/Folders.h"
#include "host/HostServices.h"
#include "host/audio/AudioSystem.h"
#include "host/script/ScriptRunner.h"
#include "host/ui/AtlasFolder.h"
#include "host/ui/UiSystem.h"
#include "platform/desktop/DesktopNative.h"
#include "ui/main/seam/GameSeams.h"
#include "ui/main/window/UIInfo.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    using namespace brumbix;
    const OptionsResult parsed = ParseOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "brumbix: %s\nTry 'brumbix --help' for the list of options.\n",
                     parsed.error().c_str());
        return 2;
    }
    const Options& options = parsed.value();
    // Answered before a folder is looked up or locked, so asking for help leaves the data folder
    // alone.
    if (options.help) {
        std::fputs(OptionsHelp().c_str(), stdout);
        return EXIT_SUCCESS;
    }

    // The braces fill ShippedFolders by position: package, atlases, content. All three are paths,
    // so a swapped pair would still compile.
    const ShippedFolders shipped =
        FindShippedFolders(RunningExecutable(), BRUMBIX_DATA_FROM_BIN,
                           {BRUMBIX_PACKAGE_DIR, BRUMBIX_ATLAS_DIR, BRUMBIX_CONTENT_DIR});
    host::Folders folders = host::Folders::Make(
        options.dataDir.empty() ? host::Folders::DefaultWritable() : options.dataDir, shipped.package);
    folders.content = shipped.content;
    std::error_code ec;
    // The overload with an error code returns false instead of throwing, so a path that cannot be
    // examined ends here as well.
    if (!std::filesystem::is_directory(folders.writable, ec)) {
        host::ConsolePrint(host::ConsoleLevel::Error,
                           "Cannot make the writable folder " + folders.writable.string());
        return EXIT_FAILURE;
    }
    // Before anything writes to the folder (log, store), and held until the end of main.
    const host::Result<std::unique_ptr<host::DataFolderLock>> folderLock =
        host::DataFolderLock::Take(folders.writable);
    if (!folderLock) {
        std::fprintf(stderr, "brumbix: %s\n", folderLock.error().c_str());
        return 1;
    }
    const auto timeMode = options.headless ? host::FrameTime::Mode::Fixed : host::FrameTime::Mode::Steady;
    const auto host =
        host::HostServices::Open(folders, options.clockOffset, timeMode, static_cast<float>(options.dt));

    std::unique_ptr<host::ScriptRunner> script;
    if (!options.script.empty()) {
        // This parsed hides the outer one only inside the block; options still refers to the
        // command line's result. Loading comes before app.Init, so a script that does not parse
        // ends the run before the application starts.
        host::ScriptParse parsed = host::LoadScript(options.script);
        if (!parsed) {
            std::fprintf(stderr, "brumbix: script %s\n", parsed.error().c_str());
            return 2;
        }
        script = std::make_unique<host::ScriptRunner>(std::move(parsed).value(), host->SceneWorld(),
                                                      host->Ui(), host->Time());
    }

    host::AppConfig config;
    config.headless = options.headless;
    config.frames = options.frames;
    config.seconds = options.seconds;
    config.windowWidth = options.windowWidth;
    config.windowHeight = options.windowHeight;
    host->Settings().debugOverlay = options.debugOverlay;
    host::Application app(*host, config);
    if (!app.Init()) {
        return EXIT_FAILURE;
    }

    host::AudioSystem audio(host->Audio());
    audio.Open(app.IsHeadless());
    host::UiSystem& ui = host->Ui();
    ui.SetSprites(std::make_unique<host::AtlasFolder>(shipped.atlases));
    // Set by the awake and quit callbacks, which cannot return an error themselves; the last line
    // of main turns it into the exit code.
    bool failed = false;

    // Declared before the game: the models and controls still ask them while the registry goes.
    GameSeams seams;
    seams.SetGuideShown(options.guide);
    GameManager game(*host);
    GameStartupHooks hooks(game);
    WindowPause windowPause(game);
    // Declared after the game so that it goes first: the native thread stops before the registry does.
    const StoreOutcome store = options.store.empty()
                                   ? (app.IsHeadless() ? StoreOutcome::Approve : StoreOutcome::Ask)
                                   : *DesktopNativeSettings::ParseStore(options.store);
    DesktopNative native(*host, {store, *DesktopNativeSettings::ParseAdverts(options.adverts), {}});
    host::AppCallbacks callbacks;
    // The order matters: the boot scene loads after game.Awake, and its root object must exist
    // before components can be attached to it. When loading fails, the early return leaves the
    // components and seams out, and the quit request ends the run. The request alone would not
    // mark the run as failed, hence the flag.
    callbacks.awake = [&game, &host, &app, &failed, &seams, &audio] {
        game.Awake();
        const host::Result<host::GameObject*> startup = BootScene::Load(*host);
        if (!startup) {
            host::ConsolePrint(host::ConsoleLevel::Error, "Boot scene " + startup.error());
            failed = true;
            app.RequestQuit();
            return;
        }
        game.AttachComponents(*startup.value());
        // The developer overlay lives on the game manager's object; it stays off without --debug-overlay.
        startup.value()->AddComponent<DebuggerManager>();
        seams.Install();
        // The audio was opened before the game existed, so its failure is kept until the game's
        // logger can take it. Unlike a missing boot scene it does not end the run.
        if (!audio.Failure().empty()) {
            GameEntry::Logger().Warning("{0}", audio.Failure());
        }
    };
    callbacks.start = [&game] { game.Start(); };
    callbacks.event = [&ui](const SDL_Event& event) { ui.HandleEvent(event); };
    host::World& world = host->SceneWorld();
    host::FrameTime& time = host->Time();
    const bool headless = options.headless;
    bool qualityTestPending = options.qualityTest;
    callbacks.update = [&game, &audio, &time, &script, &app, &native, headless, &qualityTestPending] {
        // On a fixed frame time the native side's replies land in the frame after their request, so that
        // a headless run takes the same frames every time, however busy the machine.
        if (headless) {
            native.WaitIdle();
        }
        if (script) {
            // The script steps ahead of game.Update, so what a step does is in place for this
            // frame's update. Its end asks for a quit; the rest of this callback still runs.
            script->Step();
            if (script->Finished()) {
                app.RequestQuit();
            }
        }
        // Audio takes the unscaled time, so slowing or stopping the game's time does not change
        // the step it gets.
        audio.Update(time.UnscaledDeltaTime());
        game.Update();
        // Polled every frame until the main window shows. Exists() is tested first because UI() is
        // reached through the registry, and the flag is cleared so that the window opens once and
        // stays closed after the user closes it.
        if (qualityTestPending && GameEntry::Exists() && GameEntry::UI().IsUIShow(UIInfo::UIMainWindow)) {
            qualityTestPending = false;
            GameEntry::UI().OpenWindow(UIInfo::UIQualityTestWindow);
        }
    };
    host::TweenRunner& tweens = host->Tweens();
    // The world gets both times so that its components can use either; tweens follow the scaled
    // time alone.
    callbacks.componentUpdate = [&world, &time, &tweens] {
        world.Update(time.DeltaTime(), time.UnscaledDeltaTime());
        tweens.Update(time.DeltaTime());
    };
    callbacks.endOfFrame = [&world, &ui] {
        world.EndOfFrame();
        ui.EndFrame();
    };
    host::View3D& view = host->View();
    // The 3D view lies under the widget canvas, in the window and in screenshots.
    ui.SetUnderlay([&view, &world](SDL_Renderer& renderer, int width, int height) {
        view.Render(renderer, world, width, height);
    });
    callbacks.render = [&ui](SDL_Renderer& renderer) { ui.Render(renderer); };
    // The window opens on the first frame that draws something (the launch background), not blank.
    callbacks.ready = [&ui] { return !ui.LastDrawList().Empty(); };
    // Screenshots show what the window shows; headless, or before it shows, the software renderer draws.
    ui.SetCapture([&app, &ui](const std::filesystem::path& file) {
        return app.IsShown() ? app.SaveFrame(file) : ui.DrawScreenshot(file);
    });
    callbacks.pause = [&windowPause](bool paused) { windowPause.OnHidden(paused); };
    callbacks.focus = [&game, &windowPause](bool focused) {
        game.OnApplicationFocus(focused);
        windowPause.OnFocus(focused);
    };
    callbacks.quit = [&game, &ui, &options, &failed] {
        // The last frame, before the game takes anything down.
        if (!options.screenshot.empty()) {
            // A screenshot that cannot be saved fails the run, but the game still gets its
            // OnApplicationQuit below.
            if (const host::Result<void> saved = ui.SaveScreenshot(options.screenshot); !saved) {
                host::ConsolePrint(host::ConsoleLevel::Error, "Screenshot: " + saved.error());
                failed = true;
            }
        }
        game.OnApplicationQuit();
    };
    callbacks.disable = [&game] { game.OnDisable(); };
    int code = app.Run(callbacks);
    seams.Uninstall();
    // The script's verdict replaces Run's code. A script can also be left unfinished without
    // failing: with --frames 90 and a script that needs 120 frames, the run stops first, and that
    // counts as a failure with the line it had reached.
    if (script && script->Failed()) {
        host::ConsolePrint(host::ConsoleLevel::Error, "Script " + script->Failure());
        code = 1;
    } else if (script && !script->Finished()) {
        host::ConsolePrint(host::ConsoleLevel::Error, "Script " + options.script.string() + ":" +
                                                          std::to_string(script->CurrentLine()) +
                                                          ": the run ended before the script did");
        code = 1;
    }
    // A failure noted in a callback wins even when Run itself returned success.
    return failed ? 1 : code;
}
