#pragma once

#include "host/scene/Component.h"

namespace brumbix::host {

// Marks a widget that lies over the 3D view and lets the view have what it does not take itself: drags
// and pinches that start on it, and the mouse wheel over it. Its own taps and clicks still reach it.
class ViewPassThrough final : public CopyableComponent<ViewPassThrough> {};

} // namespace brumbix::host
