/*
 * Turns WAV or Ogg bytes into interleaved float samples. Decode picks the path by the first four
 * bytes: WAV has its chunk lengths checked before SDL reads it, while Ogg goes through SDL_mixer,
 * with a device opened for the decode if none is open. Both paths end in ToFloat, which copies the
 * samples out, so SDL's buffers are freed before the asset is built. Failures return a reason
 * after whatever was opened or allocated has been released.
 */
#include "host/asset/AudioClipAsset.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>
#include <string>

namespace brumbix::host {
namespace {

// The size test comes first, so that input shorter than the magic is not read past its end.
bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

// Converts samples of any SDL format to interleaved float at the same rate and channel count.
Result<std::vector<float>> ToFloat(const std::uint8_t* data, std::size_t size, SDL_AudioFormat format,
                                   int channels, int frequency) {
    if (channels <= 0 || frequency <= 0) {
        return Fail("the sound has no channels or no rate");
    }
    SDL_AudioCVT cvt;
    // Rate and channel count are the same on both sides, so only the sample format changes.
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), frequency, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), frequency) < 0) {
        return Fail(std::string("the sound's format cannot be converted: ") + SDL_GetError());
    }
    const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    // Drops a trailing partial frame. For 16-bit stereo a frame is 4 bytes, so 10 bytes become 8;
    // 3 bytes become 0 and fail below.
    size -= size % frameBytes;
    if (size == 0) {
        return Fail("the sound holds no samples");
    }
    // SDL converts in place, so the buffer needs room for the largest stage: len_mult times the
    // input. Going from 16-bit to float alone doubles the bytes.
    std::vector<std::uint8_t> buffer(size * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, size);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(size);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
        return Fail(std::string("the sound cannot be converted: ") + SDL_GetError());
    }
    // len_cvt is set by the conversion; when none was needed, the input is already float and its
    // own size counts.
    const std::size_t converted = cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : size;
    std::vector<float> out(converted / sizeof(float));
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    return out;
}

// SDL's reader allocates what a chunk claims before it finds the bytes short, so a damaged length asks
// for up to 4 GB: every chunk must fit in the bytes there are. Empty when they all do.
std::string DamagedWavChunk(std::span<const std::uint8_t> bytes) {
    // Bytes 0 to 3 were matched by Decode, 4 to 7 hold the outer length, which is not checked
    // here, and 8 to 11 the form name. The first chunk starts at 12.
    if (bytes.size() < 12 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return "the WAV sound has no WAVE header";
    }
    std::size_t at = 12;
    // The subtraction is unsigned, so `at` must not pass the end. Fewer than 8 bytes left cannot
    // hold a chunk header and are ignored.
    while (bytes.size() - at >= 8) {
        const std::uint8_t* header = bytes.data() + at;
        // The length is little-endian and put together byte by byte, so neither alignment nor the
        // host's byte order matters: 10 01 00 00 in hex is 272.
        const std::uint32_t length = static_cast<std::uint32_t>(header[4]) | (header[5] << 8) |
                                     (header[6] << 16) | (static_cast<std::uint32_t>(header[7]) << 24);
        const std::size_t left = bytes.size() - at - 8;
        if (length > left) {
            std::string id(reinterpret_cast<const char*>(header), 4);
            // The id goes into a message, so bytes outside printable ASCII become "?".
            for (char& c : id) {
                if (c < ' ' || c > '~') {
                    c = '?';
                }
            }
            return "the WAV sound is damaged: its \"" + id + "\" chunk claims " + std::to_string(length) +
                   " bytes where " + std::to_string(left) + " are left";
        }
        // Chunks are padded to an even length; the last one may lack its pad byte.
        at += 8 + static_cast<std::size_t>(length) + (length & 1u);
        // A last chunk of odd length without its pad byte puts `at` one past the end; without this
        // break the loop's subtraction would wrap to a huge number and the next header would be
        // read out of bounds.
        if (at >= bytes.size()) {
            break;
        }
    }
    return {};
}

AssetResult DecodeWav(std::string name, std::span<const std::uint8_t> bytes) {
    if (std::string damaged = DamagedWavChunk(bytes); !damaged.empty()) {
        return Fail(std::move(damaged));
    }
    // The cast to int holds because Decode refuses anything above INT32_MAX.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wave{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands the source to SDL, which closes it on failure as well.
    if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &wave, &buffer, &length) == nullptr) {
        return Fail(std::string("the WAV sound cannot be decoded: ") + SDL_GetError());
    }
    Result<std::vector<float>> samples = ToFloat(buffer, length, wave.format, wave.channels, wave.freq);
    // Freed before the result is looked at, so success and failure both release it; ToFloat has
    // made its own copy.
    SDL_FreeWAV(buffer);
    if (!samples) {
        return Fail(samples.error());
    }
    return std::make_shared<AudioClipAsset>(std::move(name), wave.freq, wave.channels,
                                            std::move(samples).value());
}

// Decodes while the mixer has a device open, in the device's format.
AssetResult DecodeOggChunk(std::string name, std::span<const std::uint8_t> bytes, Uint16 format, int channels,
                           int frequency) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Closed here: the mixer leaves the source open when it does not recognise the format.
    Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw != nullptr) {
        SDL_RWclose(rw);
    }
    if (chunk == nullptr) {
        return Fail(std::string("the Ogg sound cannot be decoded: ") + Mix_GetError());
    }
    // The mixer has already converted the chunk to the device's format, so the clip takes the
    // device's rate and channels: a 44100 Hz file decoded on a 48000 Hz device becomes a 48000 Hz
    // clip.
    Result<std::vector<float>> samples = ToFloat(chunk->abuf, chunk->alen, format, channels, frequency);
    Mix_FreeChunk(chunk);
    if (!samples) {
        return Fail(samples.error());
    }
    return std::make_shared<AudioClipAsset>(std::move(name), frequency, channels, std::move(samples).value());
}

AssetResult DecodeOgg(std::string name, std::span<const std::uint8_t> bytes) {
    // The mixer decodes only while a device is open; open one for the decode when nobody has.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool opened = false;
    bool startedAudio = false;
    // Zero means that no device is open. One that is already open is used as it is and left open.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                return Fail(std::string("the Ogg decoder needs an audio driver: ") + SDL_GetError());
            }
            // Remembered so that only an audio subsystem started by this call is shut down again.
            startedAudio = true;
        }
        if (Mix_OpenAudio(48000, AUDIO_F32SYS, 2, 1024) != 0) {
            std::string error = std::string("the Ogg decoder cannot start: ") + Mix_GetError();
            if (startedAudio) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
            return Fail(error);
        }
        opened = true;
        // Asked again because the device may have been granted other values than those requested,
        // and the samples must be read in the real format.
        Mix_QuerySpec(&frequency, &format, &channels);
    }
    Mix_Init(MIX_INIT_OGG);
    AssetResult result = DecodeOggChunk(std::move(name), bytes, format, channels, frequency);
    // Undone in reverse order, the mixer before the subsystem it runs on, and only after the
    // decode has freed its chunk. The result owns its samples and outlives both.
    if (opened) {
        Mix_CloseAudio();
    }
    if (startedAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return result;
}

} // namespace

AssetResult AudioClipAsset::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    // SDL's memory reader takes its size as an int, so the limit is set here once for both
    // formats.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return Fail("the sound is too large");
    }
    if (StartsWith(bytes, "RIFF")) {
        return DecodeWav(std::move(name), bytes);
    }
    if (StartsWith(bytes, "OggS")) {
        return DecodeOgg(std::move(name), bytes);
    }
    return Fail("neither a WAV nor an Ogg sound");
}

} // namespace brumbix::host
