#pragma once

#include <string>

namespace brumbix {

class INativePlatformManager;

// The host application's running activity: device facts, stored configuration values, local
// notifications and the native platform manager.
class INativeActivity {
public:
    virtual ~INativeActivity() = default;

    virtual bool isNotchScreen() = 0;
    virtual bool isNetworkAvailable() = 0;
    virtual void VibrateOnce(int milliSeconds, int amplitude) = 0;
    // A language tag such as "en", "pt-BR" or "zh".
    virtual std::string GetLanguageString() = 0;

    // The stored value of key, or defaultValue when the host holds none.
    virtual bool GetDefaultDataBool(const std::string& key, bool defaultValue) = 0;
    virtual std::string GetDefaultDataString(const std::string& key, const std::string& defaultValue) = 0;
    virtual int GetDefaultDataInt(const std::string& key, int defaultValue) = 0;

    virtual void SetNotifaction(int type, int delayMs, const std::string& title, const std::string& subtext,
                                const std::string& content, bool repeat) = 0;
    virtual void ClearAllNotifaction() = 0;

    // Null when the host has none.
    virtual INativePlatformManager* getPlatformManager() = 0;
};

} // namespace brumbix
