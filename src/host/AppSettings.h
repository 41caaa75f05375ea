#pragma once

namespace brumbix::host {

// Application settings the game sets and the frame loop honours.
struct AppSettings {
    int targetFrameRate = -1; // -1: as fast as vertical sync or the machine allows
    bool runInBackground = false;
    bool vSyncOn = true;
    bool screenNeverSleeps = false;
    bool quitRequested = false;
};

} // namespace brumbix::host
