#pragma once

#include "host/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace brumbix::host {

struct PackOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path outputFolder;
    // Applied to the bytes of every archive file before it is written (the data cipher's quick form).
    std::function<void(std::span<std::uint8_t>)> encipher;
    // The folder names allowed directly under Localization/; empty allows any.
    std::vector<std::string> languages;
};

struct PackCounts {
    std::size_t assetCount = 0;
    std::size_t archiveCount = 0; // the manifest archive not included
};

// Fails with every problem found, one line each.
using PackResult = Result<PackCounts, std::vector<std::string>>;

// Packs a content tree into the package's asset folder (README.md beside this file): archives under
// "bundle/", the manifest archive "bundle/bundle.assetbundle", and the two path lists, both as archives
// and as plain files under "Config/". Every problem found is reported; on any, nothing is written.
[[nodiscard]] PackResult PackContent(const PackOptions& options);

// The name of the optional file at the content root that groups folders into archives.
inline constexpr const char* kArchiveRulesFile = "archives.json";

} // namespace brumbix::host
