// Writes every clip of the Sound table as 22.05 kHz mono 16-bit WAV. Run by hand when a clip changes; its
// output under content/Sound is committed, and a test checks that it still matches this code.
//
//   brumbix_sounds --out DIR     write the clips
//   brumbix_sounds --check DIR   exit 1 when a clip in DIR differs from what the code makes
#include "Clips.h"
#include "Synth.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace brumbix::sounds;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Same length and every sample within two steps: another compiler may round a last bit differently.
bool Matches(const std::vector<std::uint8_t>& made, const std::vector<std::uint8_t>& stored) {
    constexpr std::size_t kHeader = 44;
    if (made.size() != stored.size() || made.size() < kHeader ||
        !std::equal(made.begin(), made.begin() + kHeader, stored.begin())) {
        return false;
    }
    for (std::size_t i = kHeader; i + 1 < made.size(); i += 2) {
        const int a = static_cast<std::int16_t>(made[i] | (made[i + 1] << 8));
        const int b = static_cast<std::int16_t>(stored[i] | (stored[i + 1] << 8));
        if (std::abs(a - b) > 2) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "--out" && std::string(argv[1]) != "--check")) {
        std::cerr << "usage: brumbix_sounds --out DIR | --check DIR\n";
        return 2;
    }
    const bool check = std::string(argv[1]) == "--check";
    const std::filesystem::path dir = argv[2];
    int failures = 0;
    for (const NamedClip& named : MakeAll()) {
        const std::vector<std::uint8_t> bytes = WavBytes(named.clip.Pcm());
        const std::filesystem::path file = dir / named.file;
        if (check) {
            if (!Matches(bytes, ReadAll(file))) {
                std::cerr << file.string() << " differs from what tools/sounds makes; run it with --out\n";
                ++failures;
            }
            continue;
        }
        std::filesystem::create_directories(dir);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "cannot write " << file.string() << "\n";
            return 1;
        }
        std::cout << named.file << ": " << named.clip.Seconds() << " s\n";
    }
    return failures == 0 ? 0 : 1;
}
