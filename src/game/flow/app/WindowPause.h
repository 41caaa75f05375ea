#pragma once

#include "game/state/app/GameManager.h"

namespace brumbix {

// The one pause the game knows, made from the window's state: away while the window is hidden,
// minimised or without focus. Minimising also takes the focus; the game hears of it once.
class WindowPause final {
public:
    explicit WindowPause(GameManager& game) : m_Game(game) {}

    void OnHidden(bool hiddenOrMinimised) {
        m_Hidden = hiddenOrMinimised;
        Apply();
    }
    void OnFocus(bool focused) {
        m_Unfocused = !focused;
        Apply();
    }
    bool IsAway() const { return m_Away; }

private:
    void Apply() {
        if (const bool away = m_Hidden || m_Unfocused; away != m_Away) {
            m_Away = away;
            m_Game.OnApplicationPause(away);
        }
    }

    GameManager& m_Game;
    bool m_Hidden = false;
    bool m_Unfocused = false;
    bool m_Away = false;
};

} // namespace brumbix
