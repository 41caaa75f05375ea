/*
 * Converts SDL surfaces to and from a byte form made of a little-endian header and one zstd frame
 * of ARGB8888 rows without padding. PackTexture writes the header with a zero payload size,
 * compresses straight behind it and then fills the size in. UnpackTexture tests the header fields
 * before it allocates, then decompresses directly into the memory that the returned surface will
 * own. Both directions use the same side limit and form code.
 */
#include "host/asset/PackedTexture.h"

#include "host/asset/PageFault.h"

#include <cstring>
#include <zstd.h>

namespace brumbix::host {
namespace {

constexpr std::uint8_t kMagic[4] = {'B', 'X', 'T', 'X'};
// Magic at 0, version at 4, pixel form at 6, width at 8, height at 12, payload size at 16: 4 + 2 +
// 2 + 4 + 4 + 4 = 20. Packing and unpacking both rely on these offsets.
constexpr std::size_t kHeaderSize = 20;
constexpr std::uint16_t kFormArgb8888 = 1;
// As for PNGs: a damaged header must not ask for gigabytes.
constexpr std::uint32_t kMaxSide = 8192;
// Packing runs once per build; a higher level costs the build time and saves little.
constexpr int kLevel = 9;

// Low byte first whatever the machine's own order: 0x1234 is stored as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint16_t Get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before its shift; left as an int, a top byte of 0x80 or more would reach
// the sign bit.
std::uint32_t Get32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Pixels from SDL_malloc, so that SDL_FreeSurface releases them.
void* AllocatePixels(std::size_t size) {
    void* pixels = SDL_malloc(size);
    PrefaultPages(pixels, size);
    return pixels;
}

} // namespace

// The size is tested first so that memcmp stays inside a short span. Four matching bytes are
// enough here, so UnpackTexture still has to check for a full header.
bool IsPackedTexture(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof(kMagic) && std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) == 0;
}

Result<std::vector<std::uint8_t>> PackTexture(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        return Fail("no image to pack");
    }
    // The casts rely on the test above having ruled out negative sides.
    if (static_cast<std::uint32_t>(surface->w) > kMaxSide ||
        static_cast<std::uint32_t>(surface->h) > kMaxSide) {
        return Fail("the image is larger than " + std::to_string(kMaxSide) + " on a side");
    }
    const SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        return Fail(std::string("the image cannot be converted: ") + SDL_GetError());
    }
    const auto width = static_cast<std::size_t>(argb->w);
    const auto height = static_cast<std::size_t>(argb->h);
    const std::size_t row = width * 4;
    std::vector<std::uint8_t> rows(row * height);
    // Copied row by row because a surface's pitch may be larger than width * 4, and the stored
    // form has no room for padding.
    for (std::size_t y = 0; y < height; ++y) {
        std::memcpy(rows.data() + y * row, static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch,
                    row);
    }
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + ZSTD_compressBound(rows.size()));
    out.insert(out.end(), std::begin(kMagic), std::end(kMagic));
    Put16(out, kPackedTextureVersion);
    Put16(out, kFormArgb8888);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put32(out, 0); // the payload's size, once known
    // Grown to zstd's worst case so the frame fits whatever the pixels are; the unused tail is cut
    // off after compression.
    out.resize(kHeaderSize + ZSTD_compressBound(rows.size()));
    // The frame's checksum makes a flipped byte a refusal rather than wrong pixels.
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), &ZSTD_freeCCtx);
    if (!context) {
        return Fail("no memory to compress the pixels");
    }
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kLevel);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    const std::size_t packed = ZSTD_compress2(context.get(), out.data() + kHeaderSize,
                                              out.size() - kHeaderSize, rows.data(), rows.size());
    if (ZSTD_isError(packed) != 0) {
        return Fail(std::string("the pixels cannot be compressed: ") + ZSTD_getErrorName(packed));
    }
    out.resize(kHeaderSize + packed);
    // Fills in the size field at offset 16, low byte first: a payload of 300 bytes (0x012C)
    // becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i) {
        out[16 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(packed >> (8 * i));
    }
    return out;
}

Result<SurfacePtr> UnpackTexture(std::span<const std::uint8_t> bytes) {
    if (!IsPackedTexture(bytes)) {
        return Fail("not a packed texture");
    }
    if (bytes.size() < kHeaderSize) {
        return Fail("the packed texture is truncated in its header");
    }
    const std::uint8_t* header = bytes.data();
    const std::uint16_t version = Get16(header + 4);
    if (version != kPackedTextureVersion) {
        return Fail("the packed texture is of version " + std::to_string(version) + ", this game reads " +
                    std::to_string(kPackedTextureVersion));
    }
    if (Get16(header + 6) != kFormArgb8888) {
        return Fail("the packed texture's pixel form " + std::to_string(Get16(header + 6)) + " is not known");
    }
    const std::uint32_t width = Get32(header + 8);
    const std::uint32_t height = Get32(header + 12);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return Fail("the packed texture claims " + std::to_string(width) + "x" + std::to_string(height) +
                    " pixels");
    }
    const std::uint32_t payload = Get32(header + 16);
    // The match must be exact, so extra bytes after the frame are refused as well as missing ones.
    // The subtraction cannot wrap, since a full header was checked above.
    if (payload != bytes.size() - kHeaderSize) {
        return Fail("the packed texture holds " + std::to_string(bytes.size() - kHeaderSize) +
                    " bytes of pixels where its header says " + std::to_string(payload) +
                    ": it is truncated");
    }
    // At the largest sides this is 8192 * 8192 * 4 = 268435456 bytes.
    const std::size_t expected = static_cast<std::size_t>(width) * height * 4;
    const std::uint8_t* frame = header + kHeaderSize;
    // zstd reports an unknown size or an unreadable frame header as values near the top of 64
    // bits, which never equal expected, so those frames are refused here too, before memory is
    // taken.
    if (ZSTD_getFrameContentSize(frame, payload) != expected) {
        return Fail("the packed texture's pixels are damaged");
    }
    // The pixels are made by the unpack alone: a surface of SDL's own would clear them first. SDL frees
    // pixels it did not take from the caller, so the surface owns them once the flag is cleared.
    void* pixels = AllocatePixels(expected);
    if (pixels == nullptr) {
        return Fail("no memory for the packed texture's " + std::to_string(expected) + " bytes");
    }
    // A checksum mismatch comes back as an error code; a frame that ends early shows as a smaller
    // count.
    const std::size_t got = ZSTD_decompress(pixels, expected, frame, payload);
    if (ZSTD_isError(got) != 0 || got != expected) {
        SDL_free(pixels);
        return Fail(std::string("the packed texture's pixels are damaged: ") +
                    (ZSTD_isError(got) != 0 ? ZSTD_getErrorName(got) : "too few bytes"));
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(width), static_cast<int>(height), 32,
                                           static_cast<int>(width * 4), SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        // No surface owns the pixels yet, so they are released by hand here, as after a failed
        // decompression.
        SDL_free(pixels);
        return Fail(std::string("no memory for the packed texture: ") + SDL_GetError());
    }
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return surface;
}

} // namespace brumbix::host
