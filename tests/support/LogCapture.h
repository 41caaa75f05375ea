#pragma once

#include "host/Console.h"

#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::test {

struct LogLine {
    host::ConsoleLevel level = host::ConsoleLevel::Plain;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

void PrintTo(const LogLine& line, std::ostream* out);

// Takes the console's lines while it lives instead of printing them, from any thread. Captures nest:
// when an inner one goes, the one around it takes the lines again.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line so far, in the order written.
    std::vector<LogLine> Lines() const;
    // The texts of every line, or of one level.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(host::ConsoleLevel level) const;
    std::vector<std::string> Errors() const { return Texts(host::ConsoleLevel::Error); }
    std::vector<std::string> Warnings() const { return Texts(host::ConsoleLevel::Warning); }
    // Every line marked by its level: "E " an error, "W " a warning, two spaces a plain line.
    std::vector<std::string> Marked() const;

    int Count(host::ConsoleLevel level) const;
    // Lines that are exactly `text`.
    int Count(std::string_view text) const;
    // Whether a line of the level is exactly `text`.
    bool Has(host::ConsoleLevel level, std::string_view text) const;
    bool HasError(std::string_view text) const { return Has(host::ConsoleLevel::Error, text); }
    // Whether some line holds `text` anywhere in it, and how many do.
    bool Contains(std::string_view text) const;
    bool Contains(host::ConsoleLevel level, std::string_view text) const;
    int CountContaining(std::string_view text) const;

    void Clear();

private:
    void Install();
    void Take(host::ConsoleLevel level, std::string_view text);
    template <class Keep, class Form>
    std::vector<std::string> Gather(Keep keep, Form form) const;

    mutable std::mutex m_Lock;
    std::vector<LogLine> m_Lines;
    LogCapture* m_Outer = nullptr;
};

} // namespace brumbix::test
