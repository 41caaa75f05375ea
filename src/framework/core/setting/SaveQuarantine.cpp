#include "framework/core/setting/SaveQuarantine.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"

namespace brumbix {

void SaveQuarantine::SetAside(SettingManager& setting, std::string_view key, std::string_view reason) {
    const std::string aside = KeyOf(key);
    setting.SetString(aside, setting.GetString(key));
    GameEntry::Logger().Error(
        "Saved value {0} cannot be read and is skipped ({1}); a copy is kept under {2}.", key, reason, aside);
}

} // namespace brumbix
