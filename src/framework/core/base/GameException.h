#pragma once

#include <stdexcept>
#include <string>

namespace brumbix {

// Thrown for misuse of the framework (a contract broken by the caller), never for bad data.
class GameException : public std::runtime_error {
public:
    explicit GameException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace brumbix
