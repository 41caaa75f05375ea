#include "host/audio/AudioSystem.h"

#include "host/Console.h"
#include "host/audio/AudioFormat.h"
#include "host/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <span>
#include <string>

namespace brumbix::host {
namespace {

// Samples per channel per device buffer: about 23 ms at 44.1 kHz.
constexpr int kBufferFrames = 1024;

// SDL_mixer owns the device only so that it can decode Ogg into the device's format; its channels stay
// unused and our mixer fills the whole buffer from its hook, on the device's thread.
void MixHook(void* mixer, Uint8* stream, int length) {
    const auto samples = static_cast<std::size_t>(length) / sizeof(float);
    static_cast<AudioMixer*>(mixer)->Render(std::span<float>(reinterpret_cast<float*>(stream), samples));
}

} // namespace

AudioSystem::AudioSystem(AudioMixer& mixer) : m_Mixer(mixer) {}

AudioSystem::~AudioSystem() {
    Close();
}

bool AudioSystem::Open(bool headless) {
    if (m_Device || headless) {
        return m_Device;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_Failure = std::string("No sound: ") + SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: SDL converts to whatever the hardware takes, so the hook always gets
    // interleaved stereo float at the mixer's rate.
    if (Mix_OpenAudioDevice(kAudioSampleRate, AUDIO_F32SYS, kAudioChannels, kBufferFrames, nullptr, 0) != 0) {
        m_Failure = std::string("No sound device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(0);
    Mix_HookMusic(&MixHook, &m_Mixer);
    m_Device = true;
    return true;
}

void AudioSystem::Close() {
    if (!m_Device) {
        return;
    }
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_Device = false;
}

void AudioSystem::Update(float unscaledDeltaTime) {
    if (!m_Device) {
        m_Mixer.Advance(unscaledDeltaTime);
    }
}

} // namespace brumbix::host
