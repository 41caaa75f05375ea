#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"

namespace brumbix {

class VideoPlayer;

// The logo: when started, takes the logo's player away and, a second later, tells the launch that the
// logo has finished. Without a player the launch is never told.
class VideoComponent final : public host::CopyableComponent<VideoComponent> {
public:
    static constexpr std::uint32_t kLogoMilliseconds = 1000;

    VideoComponent() = default;
    // A copy finds the player among its own children.
    VideoComponent(const VideoComponent& other) : CopyableComponent(other) {}

    VideoPlayer* Player() const { return m_VideoPlayer.Get(); }

    void OnFinish(VideoPlayer& player);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnDestroyLogoVideo(ObjectRef sender, const GameEventArgs& e);
    void DestroyPlayer();

    host::Handle<VideoPlayer> m_VideoPlayer;
};

} // namespace brumbix
