#pragma once

namespace brumbix {

// Writes held back until the settings are next read, removed or committed (SettingManager::Defer).
class PendingSave {
public:
    virtual void WritePending() = 0;

protected:
    ~PendingSave() = default;
};

} // namespace brumbix
