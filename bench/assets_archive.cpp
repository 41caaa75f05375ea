// Loading a 1 MB archive from disk (read, decipher, open) and extracting its 100 assets.
#include "framework/core/cipher/DataCipher.h"
#include "host/asset/Archive.h"
#include "host/asset/ArchiveWriter.h"
#include "host/asset/ReadRequest.h"
#include "host/asset/TextAsset.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kAssets = 100;
constexpr std::size_t kAssetSize = 10 * 1024 + 486; // 100 of them and the table come to about 1 MiB

std::string NameOf(int i) {
    return "Asset" + std::to_string(i);
}

// Builds the archive in memory, enciphers it and writes it to the temporary folder. The process id
// in the name keeps two runs at the same time from sharing a file. The caller removes the file.
std::filesystem::path WriteArchiveFile() {
    std::vector<brumbix::host::ArchiveWriterEntry> entries;
    for (int i = 0; i < kAssets; ++i) {
        // Each asset is one repeated letter, and the letters start over after 26: asset 27 is all
        // 'b', since 27 % 26 is 1.
        entries.push_back({NameOf(i), brumbix::host::AssetKind::Text,
                           std::vector<std::uint8_t>(kAssetSize, static_cast<std::uint8_t>('a' + i % 26))});
    }
    std::vector<std::uint8_t> bytes = brumbix::host::WriteArchive(entries).value();
    // The timed loop makes this same call with the same length to get the plain archive back, so
    // the two calls must change together.
    brumbix::DataCipher::Apply(bytes, brumbix::DataCipher::QuickEncryptLength);
    const auto file = std::filesystem::temp_directory_path() /
                      ("brumbix-bench-" + std::to_string(::getpid()) + ".assetbundle");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller asks for the file's size.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

void BM_LoadArchiveAndExtract100(benchmark::State& state) {
    const auto file = WriteArchiveFile();
    const auto fileSize = std::filesystem::file_size(file);
    for (auto _ : state) {
        brumbix::host::FileReadRequest request(file);
        // Spins instead of sleeping, so that the measured time holds the read itself and no
        // rounding up to a sleep's length.
        while (!request.IsDone()) {
        }
        std::vector<std::uint8_t> bytes = request.TakeBytes();
        brumbix::DataCipher::Apply(bytes, brumbix::DataCipher::QuickEncryptLength);
        auto archive = brumbix::host::Archive::Open(std::move(bytes));
        if (!archive) {
            state.SkipWithError(archive.error().c_str());
            break;
        }
        // Summing the text sizes gives every extraction a used result, so the compiler cannot drop
        // the work.
        std::size_t total = 0;
        for (int i = 0; i < kAssets; ++i) {
            auto text = brumbix::host::LoadedAs<brumbix::host::TextAsset>(
                archive.value()->LoadAsset(NameOf(i), brumbix::host::AssetKind::Text));
            total += text->Text().size();
        }
        benchmark::DoNotOptimize(total);
    }
    // The rate counts the enciphered file's bytes once per iteration, not the extracted text.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fileSize));
    state.counters["archive_bytes"] = static_cast<double>(fileSize);
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadArchiveAndExtract100)->Unit(benchmark::kMicrosecond);

} // namespace
