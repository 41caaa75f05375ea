#pragma once

#include <string>

namespace brumbix {

// The game's host of the web module.
class IWebManager {
public:
    virtual ~IWebManager() = default;
    // moduleType: a value of the game's module-type enumeration.
    virtual void SendModuleDataMsg(int moduleType, const std::string& dataType, bool showLoading) = 0;
};

} // namespace brumbix
