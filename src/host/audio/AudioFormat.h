#pragma once

namespace brumbix::host {

// The one format the mixer works in: clips are converted to it when they are decoded, so that playing
// never converts anything.
inline constexpr int kAudioSampleRate = 44100;
inline constexpr int kAudioChannels = 2; // interleaved left, right

} // namespace brumbix::host
