/*
 * Builds asset bytes in memory and moves them to and from disk for the asset tests. The PNG maker
 * goes through SDL_image, while the WAV maker writes its header field by field, which gives a
 * fixed 44-byte header that tests can patch by offset. The file helpers work on whole files.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Small real asset files made in memory, for the asset tests.
namespace brumbix::test {

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A PNG of one colour, with the pixel at (0, 0) set to `corner` (both 0xAARRGGBB).
inline std::vector<std::uint8_t> MakePng(int width, int height, std::uint32_t argb, std::uint32_t corner) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The fill value needs no SDL_MapRGBA call, because the surface's pixel format is already
    // 0xAARRGGBB.
    SDL_FillRect(surface, nullptr, argb);
    static_cast<std::uint32_t*>(surface->pixels)[0] = corner;
    // A memory stream cannot grow, so the buffer is sized for the raw pixels plus 64 KiB of room
    // for what PNG adds. An 8192x1 image gets 65536 + 32768 bytes.
    std::vector<std::uint8_t> buffer(64 * 1024 + static_cast<std::size_t>(width * height * 4));
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, since its position is still needed.
    if (IMG_SavePNG_RW(surface, rw, 0) != 0) {
        throw std::runtime_error("cannot make a PNG");
    }
    // The stream position is the number of bytes written, and it has to be read before the stream
    // is closed.
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return buffer;
}

// A 16-bit PCM WAV.
inline std::vector<std::uint8_t> MakeWav(int frequency, int channels,
                                         const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    // Appends the lowest `width` bytes of the value, lowest first: 8000 in four bytes is 40 1F 00
    // 00.
    auto put = [&](std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(s[i]));
        }
    };
    // `samples` counts the values of all channels together, two bytes each.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    text("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put(36 + dataSize, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(frequency), 4);
    // Bytes per second: 8000 Hz in stereo is 8000 * 2 * 2 = 32000. The next field is the size of
    // one frame, 4 in that case.
    put(static_cast<std::uint32_t>(frequency * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    text("data");
    put(dataSize, 4);
    for (std::int16_t s : samples) {
        put(static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

// A file that cannot be opened gives an empty vector, not an exception.
inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    // Lets tests write to nested paths without making the folders first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteFileText(const std::filesystem::path& file, std::string_view text) {
    WriteFileBytes(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A file of the repository's test data.
inline std::filesystem::path TestDataFile(std::string_view name) {
    // Without the variable the path is relative to the working directory, which then has to be the
    // source root.
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "tests" / "host" / "asset" / "data" /
           name;
}

} // namespace brumbix::test
