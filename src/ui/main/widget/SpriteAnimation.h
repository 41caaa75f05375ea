#pragma once

#include "host/scene/Component.h"
#include "host/scene/Handle.h"

#include <string>
#include <vector>

namespace brumbix {

namespace host {
class Image;
}

// Flips the image on its object through a list of sprites at a frame rate, once or looping with a pause
// at each loop.
//
// Template settings: "atlas" (the sprites' atlas), "sprites" (sprite names, in order), "fps" (5),
// "autoPlay", "loop", "nativeSize" (false), "forward" (true), "delayTime" (whole seconds of pause at
// each loop, 0).
class SpriteAnimation final : public host::CopyableComponent<SpriteAnimation> {
public:
    SpriteAnimation() = default;
    SpriteAnimation(const SpriteAnimation& other);

    void ReadSettings(host::ComponentSettings& settings) override;

    int FrameCount() const { return static_cast<int>(SpriteList.size()); }
    int CurrentFrame() const { return m_CurrentFrame; }

    void Play();
    void PlayReverse() { Play(); }
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void Rewind();
    // Shows frame i of the list.
    void SetSprite(int index);

    float FPS = 5.0f;
    std::string Atlas;
    std::vector<std::string> SpriteList;
    bool IsPlaying = false;
    bool Forward = true;
    bool AutoPlay = false;
    bool Loop = false;
    bool NativeSize = false;
    int DelayTime = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    host::Handle<host::Image> m_ImageScoure;
    int m_CurrentFrame = 0;
    float m_Delta = 0.0f;
    float m_DelayTime = 0.0f;
};

} // namespace brumbix
