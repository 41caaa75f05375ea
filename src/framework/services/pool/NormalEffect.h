#pragma once

#include "framework/services/pool/PoolObjectBase.h"

namespace brumbix {

// A pooled effect that goes back to its pool a set time after each activation.
//
// Template settings: "duration": seconds (default 1; 0 or less: it stays until released).
class NormalEffect final : public host::CopyableComponent<NormalEffect, PoolObjectBase> {
public:
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }

    void ReadSettings(host::ComponentSettings& settings) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Duration = 1.0f;
    int m_TimerId = 0;
    bool m_TimerSet = false;
};

} // namespace brumbix
