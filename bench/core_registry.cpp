// The registry's frame update with all 23 modules: its cost, and proof that it allocates nothing.
#include "CountingAllocator.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/registry/FrameworkModules.h"
#include "host/HostServices.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_RegistryFrameUpdate(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "brumbix-bench-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so the string afterwards holds the real folder name
    // used below.
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        // The enclosing block destroys the host before remove_all deletes the folder it was given.
        brumbix::host::HostServices host(brumbix::host::Folders::Make(folder, {}), nullptr,
                                         brumbix::host::FrameTime::Mode::Fixed);
        brumbix::GameEntry::Create(&brumbix::CreateFrameworkModule, host);
        // Runs before the count is taken, so that what only a first update allocates does not fail
        // the run.
        brumbix::GameEntry::Update(1.0f / 45, 1.0f / 45); // warm
        const long before = brumbix::bench::Allocations();
        for (auto _ : state) {
            brumbix::GameEntry::Update(1.0f / 45, 1.0f / 45);
        }
        // Taken before the counters are set, because adding an entry to their map allocates and
        // would be counted too.
        const long allocations = brumbix::bench::Allocations() - before;
        state.counters["modules"] = static_cast<double>(brumbix::GameEntry::Modules().size());
        state.counters["allocations"] = static_cast<double>(allocations);
        if (allocations != 0) {
            state.SkipWithError("the frame update allocated");
        }
        // The registry was created on the host, so it goes first, while the host is still alive.
        brumbix::GameEntry::Destroy();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RegistryFrameUpdate);

} // namespace
