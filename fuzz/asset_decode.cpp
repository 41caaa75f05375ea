// Feeds arbitrary bytes to the decoder of every asset kind an archive can hold; the first byte picks the
// kind.
#include "FuzzQuiet.h"
#include "host/asset/AssetDecoder.h"
#include "host/asset/AudioClipAsset.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

using namespace brumbix::host;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brumbix::fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const auto kind = AssetKindFromNumber(static_cast<std::uint8_t>(1 + data[0] % 10));
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const AssetResult result = DecodeAsset(*kind, "Fuzzed", bytes, DecodeOptions{.resolveFonts = false});
    if (result ? result.value() == nullptr : result.error().empty()) {
        std::abort(); // no asset on success, or a failure without a reason
    }
    if (auto clip = LoadedAs<AudioClipAsset>(result)) {
        if (clip->Channels() <= 0 || clip->Frequency() <= 0 || clip->FrameCount() == 0) {
            std::abort(); // a sound that plays nothing at no rate
        }
    }
    return 0;
}
