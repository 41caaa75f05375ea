// Packing the whole content tree, as the build does.
#include "framework/core/cipher/DataCipher.h"
#include "framework/services/localization/LanguageType.h"
#include "host/asset/ContentPacker.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Without the environment variable the folder comes from this file's own path: two parents up from
// bench/assets_pack.cpp is the source root. If the compiler was given a relative path, the result
// depends on the working folder.
std::filesystem::path ContentFolder() {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    return source != nullptr ? std::filesystem::path(source) / "content"
                             : std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

void BM_PackContentTree(benchmark::State& state) {
    brumbix::host::PackOptions options;
    options.contentFolder = ContentFolder();
    options.outputFolder =
        std::filesystem::temp_directory_path() / ("brumbix-bench-pack-" + std::to_string(::getpid()));
    options.encipher = [](std::span<std::uint8_t> bytes) {
        brumbix::DataCipher::Apply(bytes, brumbix::DataCipher::QuickEncryptLength);
    };
    // The cast needs the language values to run from 0 without gaps.
    for (int i = 0; i < brumbix::kLanguageTypeCount; ++i) {
        options.languages.emplace_back(brumbix::LanguageTypeName(static_cast<brumbix::LanguageType>(i)));
    }
    std::size_t assets = 0;
    for (auto _ : state) {
        // All iterations pack into the same output folder, which is removed only after the loop.
        const brumbix::host::PackResult result = brumbix::host::PackContent(options);
        if (!result) {
            // The error list can be empty, and front() on an empty list is undefined, so a fixed
            // text takes its place.
            state.SkipWithError(result.error().empty() ? "packing failed" : result.error().front().c_str());
            break;
        }
        assets = result.value().assetCount;
    }
    state.counters["assets"] = static_cast<double>(assets);
    std::filesystem::remove_all(options.outputFolder);
}
BENCHMARK(BM_PackContentTree)->Unit(benchmark::kMillisecond);

} // namespace
