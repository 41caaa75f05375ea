/*
 * Applies a language choice in a fixed order of switching, announcing, storing and refreshing.
 */
#include "ui/windows/settings/LanguageChange.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/state/event/BaseEvent.h"
#include "game/state/event/UIEvent.h"

namespace brumbix {

void ChangeLanguage(ObjectRef sender, LanguageType language) {
    // Switching comes first, so a handler of either event that asks for the current language gets
    // the new one.
    GameEntry::Localization().SetLanguageType(language);
    GameEntry::Event().Fire(sender, UIEvent::ClickSettingChangeLanguage, language);
    SettingManagerExtend::SetInt(GameEntry::Setting(), EGameConfig::Language, static_cast<int>(language));
    GameEntry::Event().Fire(sender, BaseEvent::Language);
}

} // namespace brumbix
