#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"

#include <string>

namespace brumbix {

class GameEventArgs;
enum class LogicError : int;

// Shows every refused rule as the toast of its code's text, and every newly unlocked part as a toast
// naming it.
class LogicErrorControl final : public ControlBase {
public:
    void OnLogicErrorMessage(ObjectRef sender, const GameEventArgs& e);
    void OnPartUnlockMessage(ObjectRef sender, const GameEventArgs& e);

    // The toast text of a code: Language text 20000 + code, or a fallback naming the id.
    static std::string ErrorText(LogicError code);

protected:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace brumbix
