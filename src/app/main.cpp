#include "game/state/app/GameManager.h"
#include "host/Folders.h"
#include "host/HostServices.h"

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    using namespace brumbix;
    long frames = 90;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        }
    }
    host::HostServices host(host::Folders::Make(host::Folders::DefaultWritable(), {}), nullptr,
                            host::FrameTime::Mode::Fixed);
    GameManager game(host);
    game.Awake();
    game.Start();
    for (long f = 0; f < frames; ++f) {
        host.Time().BeginFrame();
        game.Update();
    }
    game.OnDisable();
    return EXIT_SUCCESS;
}
