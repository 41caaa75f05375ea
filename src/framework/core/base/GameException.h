#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace brumbix {

// Thrown for misuse of the framework (a contract broken by the caller), never for bad data.
class GameException : public std::runtime_error {
public:
    GameException() : std::runtime_error("Game framework exception.") {}
    explicit GameException(const std::string& message) : std::runtime_error(message) {}
    // With the error that led to this one, kept for whoever reports it.
    GameException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), m_InnerException(std::move(innerException)) {}

    const std::exception_ptr& InnerException() const { return m_InnerException; }

private:
    std::exception_ptr m_InnerException;
};

} // namespace brumbix
