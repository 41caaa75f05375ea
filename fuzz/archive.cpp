// Opens arbitrary bytes as an archive, plain or in its stored (enciphered) form, and loads every entry.
#include "host/asset/Archive.h"

#include "FuzzQuiet.h"
#include "framework/core/cipher/DataCipher.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace brumbix::host;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brumbix::fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    if (size < sizeof(Archive::kMagic) || std::memcmp(data, Archive::kMagic, sizeof(Archive::kMagic)) != 0) {
        brumbix::DataCipher::Apply(bytes, brumbix::DataCipher::QuickEncryptLength);
    }
    const Result<std::unique_ptr<Archive>> opened = Archive::Open(std::move(bytes));
    if (!opened) {
        if (opened.error().empty()) {
            std::abort(); // refused without a reason
        }
        return 0;
    }
    Archive* archive = opened.value().get();
    for (const ArchiveEntry& entry : archive->Entries()) {
        if (archive->BytesOf(entry).size() != entry.size) {
            std::abort();
        }
        const AssetResult first = archive->LoadAsset(entry.name, AssetKind::Any);
        if (first && LoadedAs<Asset>(archive->LoadAsset(entry.name, entry.kind)) != first.value()) {
            std::abort(); // a second load gives another object
        }
    }
    return 0;
}
