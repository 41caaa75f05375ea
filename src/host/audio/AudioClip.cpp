/*
 * Decodes WAV and Ogg bytes into interleaved float samples and wraps them in a clip. Decode picks
 * a decoder by the first four bytes; both decoders pass their PCM and its spec to Convert, which
 * reduces it to at most two channels without changing the rate. A clip either owns its samples or
 * views memory that a shared owner keeps alive, and readers go through the same span in both
 * cases.
 */
#include "host/audio/AudioClip.h"

#include "host/audio/AudioFormat.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstring>

namespace brumbix::host {
namespace {

// Drops a trailing partial frame by integer division: 7 samples in 2 channels give 7 / 2 * 2 = 6.
// The channel count must not be zero.
std::span<const float> WholeFrames(std::span<const float> samples, int channels) {
    return samples.first(samples.size() / static_cast<std::size_t>(channels) *
                         static_cast<std::size_t>(channels));
}

// The array of 5 is a four-letter literal with its terminator, which is left out of the
// comparison.
bool StartsWith(std::span<const std::uint8_t> bytes, const char (&magic)[5]) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
}

// Converts raw PCM of any SDL format to float in at most two channels, at the same rate: the mixer
// resamples as it plays. Fails when SDL cannot.
Result<std::vector<float>> Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length) {
    SDL_AudioCVT cvt;
    // Mono stays mono and anything wider becomes stereo. Decode applies the same limit to the
    // channel count it gives the clip, and the two must agree or the frames would be split
    // wrongly.
    const Uint8 channels = std::min<Uint8>(from.channels, kAudioChannels);
    if (from.channels == 0 || from.freq <= 0 ||
        SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, AUDIO_F32SYS, channels, from.freq) <
            0) {
        return Fail(std::string("unsupported sample format: ") + SDL_GetError());
    }
    // Only whole source frames are converted. In 16-bit stereo a frame is 2 * 2 = 4 bytes, so 10
    // bytes of data are cut to 8.
    const Uint32 frameSize = SDL_AUDIO_BITSIZE(from.format) / 8 * from.channels;
    cvt.len = static_cast<int>(frameSize > 0 ? length / frameSize * frameSize : 0);
    if (cvt.len == 0) {
        return std::vector<float>();
    }
    // SDL converts in place, in a buffer large enough for every step of the conversion.
    std::vector<Uint8> buffer(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, static_cast<std::size_t>(cvt.len));
    cvt.buf = buffer.data();
    // When the source already has the target format there is nothing to run, and the byte count is
    // then cvt.len, as len_cvt is set by the conversion.
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        return Fail(std::string("cannot convert the samples: ") + SDL_GetError());
    }
    const int converted = cvt.needed != 0 ? cvt.len_cvt : cvt.len;
    std::vector<float> samples(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return samples;
}

Result<std::vector<float>> DecodeWav(std::span<const std::uint8_t> bytes, SDL_AudioSpec& r_spec) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &r_spec, &data, &length) == nullptr) {
        return Fail(std::string("not a readable WAV file: ") + SDL_GetError());
    }
    Result<std::vector<float>> samples = Convert(r_spec, data, length);
    // Convert has copied what it needs, so SDL's buffer can go whether or not the conversion
    // worked.
    SDL_FreeWAV(data);
    return samples;
}

// SDL_mixer decodes into the open device's format only, so Ogg needs the device.
Result<std::vector<float>> DecodeOgg(std::span<const std::uint8_t> bytes, SDL_AudioSpec& r_spec) {
    int channels = 0;
    // Returns 0 when no device is open. Otherwise it describes the format that Mix_LoadWAV_RW
    // delivers, so the chunk is read with the device's rate, format and channels, not those of the
    // file.
    if (Mix_QuerySpec(&r_spec.freq, &r_spec.format, &channels) == 0) {
        return Fail("an Ogg clip can only be decoded while a sound device is open; store it as WAV");
    }
    r_spec.channels = static_cast<Uint8>(channels);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        return Fail(std::string("not a readable Ogg file: ") + Mix_GetError());
    }
    Result<std::vector<float>> samples = Convert(r_spec, chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
    return samples;
}

} // namespace

// Delegates with an empty span first, so that the rate and channel count are already corrected
// when the samples arrive. The span is set after the move because it has to point into m_Own;
// copying is deleted, as a copied span would still point into the source clip.
AudioClip::AudioClip(int frequency, int channels, std::vector<float> samples)
    : AudioClip(frequency, channels, std::span<const float>(), nullptr) {
    m_Own = std::move(samples);
    m_Samples = WholeFrames(m_Own, m_Channels);
}

// m_Channels is declared before m_Samples and so is initialised first, which lets WholeFrames
// divide by the corrected count.
AudioClip::AudioClip(int frequency, int channels, std::span<const float> samples,
                     std::shared_ptr<const void> owner)
    : m_Frequency(frequency >= 1 ? frequency : kAudioSampleRate), m_Channels(channels >= 1 ? channels : 1),
      m_Owner(std::move(owner)), m_Samples(WholeFrames(samples, m_Channels)) {}

float AudioClip::Length() const {
    // Divided as double and narrowed last: 66150 frames at 44100 give 1.5 seconds.
    return static_cast<float>(static_cast<double>(FrameCount()) / m_Frequency);
}

Result<std::shared_ptr<AudioClip>> AudioClip::Decode(const std::string& name,
                                                     std::span<const std::uint8_t> bytes) {
    SDL_AudioSpec spec{};
    // This failure stands unless one of the branches below replaces it.
    Result<std::vector<float>> samples = Fail("neither a WAV nor an Ogg file");
    // Both decoders cast the size to int for SDL, so the limit is checked before either runs.
    if (bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) {
        samples = Fail("the file is too large");
    } else if (StartsWith(bytes, "RIFF")) {
        samples = DecodeWav(bytes, spec);
    } else if (StartsWith(bytes, "OggS")) {
        samples = DecodeOgg(bytes, spec);
    }
    if (!samples) {
        return Fail("Cannot decode the audio clip '" + name + "': " + samples.error());
    }
    return std::make_shared<AudioClip>(spec.freq, std::min<int>(spec.channels, kAudioChannels),
                                       std::move(samples).value());
}

} // namespace brumbix::host
