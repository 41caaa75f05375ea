#include "host/scene/Handle.h"

#include <atomic>

namespace brumbix::host {

namespace {

OwnerId NextOwnerId() {
    static std::atomic<OwnerId> s_Next{1};
    return s_Next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

HandleTarget::HandleTarget() : m_Id(NextOwnerId()) {}

// A copy is a new target: new id, and handles to the original do not reach it.
HandleTarget::HandleTarget(const HandleTarget&) : m_Id(NextOwnerId()) {}

const std::shared_ptr<HandleAnchor>& HandleTarget::Anchor() const {
    if (m_Released) {
        // A handle taken after destruction reads as null like every other.
        static const std::shared_ptr<HandleAnchor> s_Empty = std::make_shared<HandleAnchor>();
        return s_Empty;
    }
    if (!m_Anchor) {
        m_Anchor = std::make_shared<HandleAnchor>();
        m_Anchor->target = const_cast<HandleTarget*>(this);
    }
    return m_Anchor;
}

void HandleTarget::ReleaseHandles() {
    m_Released = true;
    if (m_Anchor) {
        m_Anchor->target = nullptr;
        m_Anchor.reset();
    }
}

} // namespace brumbix::host
