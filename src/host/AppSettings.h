#pragma once

namespace brumbix::host {

// Application settings the game sets and the frame loop honours.
struct AppSettings {
    int targetFrameRate = -1; // -1: as fast as vertical sync or the machine allows
    bool runInBackground = false;
    bool vSyncOn = true;
    bool screenNeverSleeps = false;
    bool quitRequested = false;
    // The screen resolution the game asked for (0: none yet). A desktop window keeps the size the
    // player gives it; the request is kept for what reads it.
    int resolutionWidth = 0;
    int resolutionHeight = 0;
    bool fullScreen = false;
    // The developer overlay works only when the run asks for it.
    bool debugOverlay = false;
};

} // namespace brumbix::host
