/*
 * Starts a timer on each activation with a positive duration and, when it fires, releases the
 * object to its pool through OnFinish; being disabled earlier cancels the timer.
 */
#include "framework/services/pool/NormalEffect.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

#include <algorithm>
#include <cstdint>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(NormalEffect);

void NormalEffect::ReadSettings(host::ComponentSettings& settings) {
    m_Duration = settings.Float("duration", m_Duration);
}

void NormalEffect::OnEnable() {
    if (m_Duration <= 0.0f) {
        return;
    }
    // Seconds become milliseconds, so 1.5 gives 1500. The cap comes before the cast because
    // converting a double too large for the integer type is undefined.
    const auto delay = static_cast<std::uint32_t>(
        std::min(static_cast<double>(m_Duration) * 1000.0, static_cast<double>(UINT32_MAX)));
    m_TimerSet = true;
    m_TimerId = GameEntry::Timer().AddTimer(this, delay, [this] {
        // Cleared before OnFinish, so that if the release disables this component, OnDisable does
        // not try to remove the timer that is firing.
        m_TimerSet = false;
        OnFinish();
    });
}

void NormalEffect::OnDisable() {
    // An effect released early must not be sent back again by the timer of that activation.
    if (m_TimerSet) {
        m_TimerSet = false;
        GameEntry::Timer().Remove(m_TimerId);
    }
}

} // namespace brumbix
