/*
 * Ends the logo by firing LogoVideoFinish, on one of two paths. OnStart removes the player at once
 * and lets a timer fire the event, while OnFinish fires it directly and leaves the removal to a
 * handler it subscribes first. Both paths share DestroyPlayer, which copes with a player that has
 * already gone.
 */
#include "game/flow/component/VideoComponent.h"

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "game/flow/component/VideoPlayer.h"
#include "game/state/event/EventID.h"
#include "host/HostServices.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/view3d/Camera.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(VideoComponent);
BRUMBIX_REGISTER_COMPONENT(VideoPlayer);

void VideoComponent::OnCreate() {
    // A handle that is already set is kept; the children are searched only when it is empty.
    if (!m_VideoPlayer) {
        if (VideoPlayer* player = GetGameObject().GetComponentInChildren<VideoPlayer>(true)) {
            m_VideoPlayer = player;
        }
    }
}

void VideoComponent::OnStart() {
    if (!m_VideoPlayer) {
        return;
    }
    DestroyPlayer();
    GameEntry::Timer().AddTimer(this, kLogoMilliseconds,
                                [this] { GameEntry::Event().Fire(this, EventID::LogoVideoFinish); });
}

void VideoComponent::OnFinish(VideoPlayer&) {
    // Subscribed before the event is fired, so that this component hears its own event.
    GameEntry::Event().Subscribe(EventID::LogoVideoFinish,
                                 EventHandler::Of<&VideoComponent::OnDestroyLogoVideo>(this));
    GameEntry::Event().Fire(this, EventID::LogoVideoFinish);
}

void VideoComponent::OnDestroyLogoVideo(ObjectRef, const GameEventArgs&) {
    // Leaves the event first, so one OnFinish leads to one cleanup.
    GameEntry::Event().Unsubscribe(EventID::LogoVideoFinish,
                                   EventHandler::Of<&VideoComponent::OnDestroyLogoVideo>(this));
    if (host::Camera* camera = host::Camera::Main(GameEntry::Host().SceneWorld())) {
        camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    DestroyPlayer();
}

void VideoComponent::DestroyPlayer() {
    // Get gives null for an empty handle, so a second call destroys nothing.
    if (VideoPlayer* player = m_VideoPlayer.Get()) {
        GameEntry::Host().SceneWorld().DestroyImmediate(&player->GetGameObject());
    }
    m_VideoPlayer.Reset();
}

} // namespace brumbix
