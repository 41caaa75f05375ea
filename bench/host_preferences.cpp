/*
 * Times one store as it rewrites the same 20 keys and commits once per iteration, in a temporary
 * folder made for the run. The store handle lives in an inner block, so it is gone before the
 * folder is removed.
 */
#include "host/PreferencesStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One frame of a busy game: 20 values of 300 bytes written, then the end-of-frame commit.
void BM_PreferencesFrameOf20Values(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "brumbix-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        auto store =
            brumbix::host::PreferencesStore::Open(std::filesystem::path(folder) / "Preferences.sqlite");
        std::vector<std::string> keys;
        for (int i = 0; i < 20; ++i) {
            keys.push_back("Brumbix.ModuleData.1." + std::to_string(i));
        }
        std::string value(300, 'v');
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (const std::string& key : keys) {
                // Differs from the frame before, so no write repeats the value its key holds:
                // frame 1 writes 'b', frame 26 writes 'a'.
                value[0] = static_cast<char>('a' + frame % 26);
                store->SetString(key, value);
            }
            store->Commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesFrameOf20Values)->Unit(benchmark::kMicrosecond);

} // namespace
