/*
 * Steps an image through a list of sprite names, one update at a time. Scaled frame time gathers
 * until it exceeds one sprite's share, then the index moves by one in the current direction. At
 * either end the animation stops, or wraps and pauses when looping.
 */
#include "ui/main/widget/SpriteAnimation.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/ui/Image.h"
#include "host/ui/UiSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(SpriteAnimation);

// Playback state is left out: a copy starts at frame 0 and finds its own image in OnCreate.
SpriteAnimation::SpriteAnimation(const SpriteAnimation& other)
    : CopyableComponent(other), FPS(other.FPS), Atlas(other.Atlas), SpriteList(other.SpriteList),
      Forward(other.Forward), AutoPlay(other.AutoPlay), Loop(other.Loop), NativeSize(other.NativeSize),
      DelayTime(other.DelayTime) {}

void SpriteAnimation::ReadSettings(host::ComponentSettings& settings) {
    host::CheckKeys(settings,
                    {"atlas", "sprites", "fps", "autoPlay", "loop", "nativeSize", "forward", "delayTime"});
    Atlas = settings.String("atlas");
    SpriteList = settings.Strings("sprites");
    FPS = settings.Float("fps", 5.0f);
    // OnUpdate divides by FPS. The negated test also refuses NaN, which "FPS <= 0" would let
    // through.
    if (!(FPS > 0.0f)) {
        settings.Fail("\"fps\" must be above 0");
    }
    AutoPlay = settings.Bool("autoPlay", false);
    Loop = settings.Bool("loop", false);
    NativeSize = settings.Bool("nativeSize", false);
    Forward = settings.Bool("forward", true);
    DelayTime = settings.Int("delayTime", 0);
}

void SpriteAnimation::OnCreate() {
    m_ImageScoure = host::Handle<host::Image>(GetGameObject().GetComponent<host::Image>());
}

void SpriteAnimation::OnStart() {
    IsPlaying = AutoPlay;
}

// Continues from the current frame; Rewind is the one that starts over.
void SpriteAnimation::Play() {
    IsPlaying = true;
    Forward = true;
}

void SpriteAnimation::Stop() {
    m_CurrentFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void SpriteAnimation::Rewind() {
    m_CurrentFrame = 0;
    SetSprite(0);
    IsPlaying = true;
    Forward = true;
}

// Changes only the picture, not the current frame, so playback goes on from where it was. An index
// outside the list is ignored.
void SpriteAnimation::SetSprite(int index) {
    host::Image* image = m_ImageScoure.Get();
    if (image == nullptr || index < 0 || index >= FrameCount()) {
        return;
    }
    image->SetSpriteName(Atlas, SpriteList[static_cast<std::size_t>(index)]);
    if (NativeSize) {
        image->SetNativeSize();
    }
}

void SpriteAnimation::OnUpdate() {
    if (!IsPlaying || FrameCount() <= 0) {
        return;
    }
    const float deltaTime = GetWorld()->DeltaTime();
    if (m_DelayTime > 0.0f) {
        m_DelayTime -= deltaTime;
        return;
    }
    m_Delta += deltaTime;
    // At 5 fps a sprite is due after more than 0.2 s. The gathered time is then cleared, not
    // carried over, so a long frame still advances one sprite.
    if (!(m_Delta > 1.0f / FPS)) {
        return;
    }
    const int frame = m_CurrentFrame + (Forward ? 1 : -1);
    m_Delta = 0.0f;
    if (frame >= FrameCount() || frame < 0) {
        if (!Loop) {
            IsPlaying = false;
            return;
        }
        // With 4 sprites, going forward from 3 wraps to 0, and going backward from 0 wraps to 3.
        // The pause starts with the wrapped frame already on show.
        m_CurrentFrame = frame < 0 ? FrameCount() - 1 : 0;
        m_DelayTime = static_cast<float>(DelayTime);
        SetSprite(m_CurrentFrame);
        return;
    }
    m_CurrentFrame = frame;
    SetSprite(m_CurrentFrame);
}

} // namespace brumbix
