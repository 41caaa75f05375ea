#pragma once

#include "host/scene/Component.h"

namespace brumbix {

// The logo's player. The desktop build has no logo film: the object only marks where one would play,
// so that the launch waits the logo's time as it would for the film.
class VideoPlayer final : public host::CopyableComponent<VideoPlayer> {};

} // namespace brumbix
