#pragma once

#include "framework/core/registry/GameModule.h"
#include "framework/services/localization/LanguageType.h"

namespace brumbix {

class LocalizationManager final : public GameModule {
public:
    // The current language; setting it does nothing else (texts re-render on the language event).
    LanguageType Language() const { return m_Language; }
    void SetLanguageType(LanguageType language) { m_Language = language; }

private:
    LanguageType m_Language = LanguageType::English;
};

} // namespace brumbix
