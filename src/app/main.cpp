#include "app/Options.h"
#include "game/state/app/GameManager.h"
#include "host/Application.h"
#include "host/Console.h"
#include "host/Folders.h"
#include "host/HostServices.h"
#include "host/audio/AudioSystem.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    using namespace brumbix;
    const OptionsResult parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brumbix: %s\nTry 'brumbix --help' for the list of options.\n",
                     parsed.error.c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(OptionsHelp().c_str(), stdout);
        return EXIT_SUCCESS;
    }

    const host::Folders folders = host::Folders::Make(
        options.dataDir.empty() ? host::Folders::DefaultWritable() : options.dataDir, BRUMBIX_PACKAGE_DIR);
    std::error_code ec;
    if (!std::filesystem::is_directory(folders.writable, ec)) {
        host::ConsolePrint(host::ConsoleLevel::Error,
                           "Cannot make the writable folder " + folders.writable.string());
        return EXIT_FAILURE;
    }
    const auto timeMode = options.headless ? host::FrameTime::Mode::Fixed : host::FrameTime::Mode::Steady;
    const auto host =
        host::HostServices::Open(folders, options.clockOffset, timeMode, static_cast<float>(options.dt));

    host::AppConfig config;
    config.headless = options.headless;
    config.frames = options.frames;
    config.seconds = options.seconds;
    host::Application app(*host, config);
    if (!app.Init()) {
        return EXIT_FAILURE;
    }

    host::AudioSystem audio(host->Audio());
    audio.Open(app.IsHeadless());

    GameManager game(*host);
    host::AppCallbacks callbacks;
    callbacks.awake = [&game] { game.Awake(); };
    callbacks.start = [&game] { game.Start(); };
    host::World& world = host->SceneWorld();
    host::FrameTime& time = host->Time();
    callbacks.update = [&game, &audio, &time] {
        audio.Update(time.UnscaledDeltaTime());
        game.Update();
    };
    host::TweenRunner& tweens = host->Tweens();
    callbacks.componentUpdate = [&world, &time, &tweens] {
        world.Update(time.DeltaTime(), time.UnscaledDeltaTime());
        tweens.Update(time.DeltaTime());
    };
    callbacks.endOfFrame = [&world] { world.EndOfFrame(); };
    callbacks.pause = [&game](bool paused) { game.OnApplicationPause(paused); };
    callbacks.focus = [&game](bool focused) { game.OnApplicationFocus(focused); };
    callbacks.quit = [&game] { game.OnApplicationQuit(); };
    callbacks.disable = [&game] { game.OnDisable(); };
    return app.Run(callbacks);
}
