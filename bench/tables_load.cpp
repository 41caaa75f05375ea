// Loading the 18 tables of the shipped content: reading the files, cutting them into rows and parsing
// every row into its row class. Target: all 18 under 10 ms.
#include "framework/core/table/TableManager.h"
#include "host/Console.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace brumbix {
namespace {

// BRUMBIX_SOURCE_DIR wins when set. Otherwise the root is two levels above this source file, so
// /src/bench/tables_load.cpp gives /src/content.
std::filesystem::path ContentFolder() {
    if (const char* source = std::getenv("BRUMBIX_SOURCE_DIR")) {
        return std::filesystem::path(source) / "content";
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

// Returns how many times the loader called back, or 0 when the tables hold no rows between them,
// so content that loads but is empty also fails the callers' comparison with 18. The count is read
// as soon as LoadAllTables returns.
int LoadAll(TableManager& tables) {
    int loaded = 0;
    tables.LoadAllTables([&] { ++loaded; });
    std::size_t rows = 0;
    for (std::size_t i = 0; i < TableManager::kTableCount; ++i) {
        rows += tables.Loader(i)->GetCount();
    }
    return rows > 0 ? loaded : 0;
}

void BM_LoadAllTablesFromFiles(benchmark::State& state) {
    const TableTextSource source = FolderTextSource(ContentFolder());
    int errors = 0;
    // Counts every message above plain level. The lambda refers to the local errors, so the sink
    // has to be replaced before this function returns.
    host::SetConsoleSink(
        [&](host::ConsoleLevel level, std::string_view) { errors += level != host::ConsoleLevel::Plain; });
    for (auto _ : state) {
        // A new manager each round, so no round finds rows left by the one before; building and
        // destroying it is part of the time.
        TableManager tables;
        tables.SetTextSource(source);
        if (LoadAll(tables) != 18) {
            state.SkipWithError("the content did not load");
            // Leaves the loop rather than the function, so the sink is still reset below.
            break;
        }
    }
    host::SetConsoleSink({});
    if (errors > 0) {
        state.SkipWithError("the content logged errors or warnings");
    }
}
BENCHMARK(BM_LoadAllTablesFromFiles)->Unit(benchmark::kMillisecond);

// The same from text already in memory: the parsing alone.
void BM_ParseAllTables(benchmark::State& state) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "Tables")) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Keys take the form Tables/Name.txt, which is how the loader asks for a table. The map
        // outlives every manager, so the pointers passed to done stay valid.
        files["Tables/" + entry.path().filename().string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    for (auto _ : state) {
        TableManager tables;
        tables.SetTextSource([&](const std::string& path, const TableTextDone& done) {
            const auto it = files.find(path);
            done(it == files.end() ? nullptr : &it->second);
        });
        if (LoadAll(tables) != 18) {
            state.SkipWithError("the content did not load");
            break;
        }
    }
}
BENCHMARK(BM_ParseAllTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumbix
