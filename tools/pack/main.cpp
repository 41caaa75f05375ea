// brumbix_pack --content <content folder> --out <package folder>
// Packs the content tree into archives enciphered with the data key (BRUMBIX_DATA_KEY, else the build's).
#include "framework/core/cipher/DataCipher.h"
#include "framework/services/localization/LanguageType.h"
#include "host/asset/ContentPacker.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    brumbix::host::PackOptions options;
    // Arguments are read as flag and value pairs, so a flag left without its value never enters
    // the loop.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--content") {
            options.contentFolder = argv[i + 1];
        } else if (flag == "--out") {
            options.outputFolder = argv[i + 1];
        } else {
            std::fprintf(stderr, "brumbix_pack: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // An even argc means such an unpaired argument remains, since the program name plus whole
    // pairs is odd. Usage errors exit with 2, packing errors with 1.
    if (options.contentFolder.empty() || options.outputFolder.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: brumbix_pack --content <content folder> --out <package folder>\n");
        return 2;
    }
    // Works in place on the bytes it is handed, with QuickEncryptLength passed along to the
    // cipher.
    options.encipher = [](std::span<std::uint8_t> bytes) {
        brumbix::DataCipher::Apply(bytes, brumbix::DataCipher::QuickEncryptLength);
    };
    // Casts each index to a LanguageType, so the enum's values must run from 0 without gaps up to
    // the count.
    for (int i = 0; i < brumbix::kLanguageTypeCount; ++i) {
        options.languages.emplace_back(brumbix::LanguageTypeName(static_cast<brumbix::LanguageType>(i)));
    }
    const brumbix::host::PackResult result = brumbix::host::PackContent(options);
    if (!result) {
        // A failed pack carries a list of errors, and each gets its own line.
        for (const std::string& error : result.error()) {
            std::fprintf(stderr, "brumbix_pack: %s\n", error.c_str());
        }
        return 1;
    }
    std::printf("brumbix_pack: %zu assets in %zu archives\n", result.value().assetCount,
                result.value().archiveCount);
    return 0;
}
