/*
 * Turns two kinds of event into toasts: refused actions and newly unlocked parts. Both handlers
 * check the payload, build the text from the Language table and pass it to ShowToast. The control
 * keeps no state of its own, so the handlers do not depend on each other.
 */
#include "game/flow/control/logicerror/LogicErrorControl.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/TextFormat.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/UIEvent.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/services/IStateServices.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/LanguageTable.h"

namespace brumbix {

namespace {

// Error codes are offsets into a block of language ids: code 7 reads text 20007.
constexpr std::int32_t kErrorTextBase = 20000;
constexpr std::int32_t kPartUnlockedText = 10008;

void ShowToast(const std::string& text) {
    // Without current state services the message is dropped; it is not queued for later.
    if (IStateServices* services = IStateServices::Current()) {
        services->ShowToast(text);
    }
}

} // namespace

void LogicErrorControl::OnEnter() {
    GameEntry::Event().Subscribe(UIEvent::LogicError,
                                 EventHandler::Of<&LogicErrorControl::OnLogicErrorMessage>(this));
    GameEntry::Event().Subscribe(UIEvent::RefreshPartUnlock,
                                 EventHandler::Of<&LogicErrorControl::OnPartUnlockMessage>(this));
}

void LogicErrorControl::OnExit() {
    GameEntry::Event().Unsubscribe(UIEvent::LogicError,
                                   EventHandler::Of<&LogicErrorControl::OnLogicErrorMessage>(this));
    GameEntry::Event().Unsubscribe(UIEvent::RefreshPartUnlock,
                                   EventHandler::Of<&LogicErrorControl::OnPartUnlockMessage>(this));
}

std::string LogicErrorControl::ErrorText(LogicError code) {
    const std::int32_t id = kErrorTextBase + static_cast<std::int32_t>(code);
    std::string text = GameEntry::Table().Language().GetString(id);
    // A text equal to the id's own digits, such as "20007" for id 20007, is taken as a missing
    // translation, and the fallback names the id so that the gap can be traced.
    if (text == std::to_string(id)) {
        return Format("逻辑错误 Id {0}", id);
    }
    return text;
}

void LogicErrorControl::OnLogicErrorMessage(ObjectRef, const GameEventArgs& e) {
    if (const auto* data = EventArgsAs<LogicError>(UIEvent::LogicError, e)) {
        ShowToast(ErrorText(data->Data));
    }
}

void LogicErrorControl::OnPartUnlockMessage(ObjectRef, const GameEventArgs& e) {
    const auto* data = EventArgsAs<int, int>(UIEvent::RefreshPartUnlock, e);
    if (data == nullptr) {
        return;
    }
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    // The second event value is the part id; the role id in the first is not used. An unknown part
    // is logged and gives no toast.
    const PartsData* part = parts != nullptr ? parts->Get(data->DataK) : nullptr;
    if (part == nullptr) {
        GameEntry::Logger().Error("部件Id: {0} 无效", data->DataK);
        return;
    }
    const Culture_TableLoader& culture = GameEntry::Table().Culture();
    // A part without a Culture row falls back to name id 0, which avoids reading from a row that
    // does not exist.
    const std::int32_t nameId = culture.Contains(part->Id()) ? culture.Item(part->Id())->PartName() : 0;
    const Language_TableLoader& language = GameEntry::Table().Language();
    // Two lookups are nested: the inner one fetches the part's name, the outer one puts that name
    // into the announcement text.
    ShowToast(language.GetString(kPartUnlockedText, language.GetString(nameId)));
}

} // namespace brumbix
