#pragma once

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/app/GameManager.h"
#include "game/state/event/ApplicationEvent.h"

namespace brumbix {

// The one pause the game knows, made from the window's state: away while the window is hidden,
// minimised or without focus. Minimising also takes the focus; the game hears of it once. The start-up
// object saves or reloads the clock first; the queued pause event then lets the offline control schedule
// the reminders, or measure the absence and welcome the player back.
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
            if (GameEntry::Exists()) {
                GameEntry::Event().Fire(this, ApplicationEvent::ApplicationPause, away);
            }
        }
    }

    GameManager& m_Game;
    bool m_Hidden = false;
    bool m_Unfocused = false;
    bool m_Away = false;
};

} // namespace brumbix
