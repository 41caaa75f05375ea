#pragma once

#include "framework/services/localization/LanguageType.h"
#include "framework/services/resource/EResourceMode.h"

namespace brumbix {

// What the start-up object writes to the game-side resource component it carries.
class IResourceComponent {
public:
    virtual ~IResourceComponent() = default;
    // Stores the mode only: the asset module is not initialised again.
    virtual void SetResourceMode(EResourceMode mode) = 0;
};

// What the start-up object writes to the game-side localization component it carries.
class ILocalizationComponent {
public:
    virtual ~ILocalizationComponent() = default;
    virtual void SetResourceMode(EResourceMode mode) = 0;
    virtual void SetLanguage(LanguageType language) = 0;
};

} // namespace brumbix
