#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/localization/LanguageType.h"

namespace brumbix {

// A player's choice of language, the same from the settings and the language window: the localization
// module switches, observers hear the choice, it is stored, and every localized text renders again.
// `sender` is the window that made the choice.
void ChangeLanguage(ObjectRef sender, LanguageType language);

} // namespace brumbix
