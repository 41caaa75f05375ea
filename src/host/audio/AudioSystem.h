#pragma once

#include <string>

namespace brumbix::host {

class AudioMixer;

// The sound device for a mixer. In a window it opens the device and the device's thread mixes; headless,
// or when no device opens, the mixer runs silent and Update moves its play heads with the frame time.
class AudioSystem {
public:
    explicit AudioSystem(AudioMixer& mixer);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when a device is open. Headless it opens none; a device that fails to open leaves a Warning
    // line and the silent back-end.
    bool Open(bool headless);
    void Close();
    bool HasDevice() const { return m_Device; }
    // Why the last Open found no sound device (for the game's log); empty when it did or was headless.
    const std::string& Failure() const { return m_Failure; }
    // Once per frame with the unscaled frame time; moves the play heads only while there is no device.
    void Update(float unscaledDeltaTime);

private:
    AudioMixer& m_Mixer;
    bool m_Device = false;
    std::string m_Failure;
};

} // namespace brumbix::host
