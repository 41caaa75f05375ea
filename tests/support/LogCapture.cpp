/*
 * Redirects the host console into a list in memory that tests can query. Each capture remembers
 * the one that was current before it and installs itself as the sink; its destructor hands the
 * sink back, which makes nested captures work like a stack. Lines may arrive from other threads,
 * so reads and writes of the list go through m_Lock.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace brumbix::test {
namespace {

// The innermost capture alive; the console has room for one sink.
LogCapture* g_Current = nullptr;

// Each mark is two characters wide, so texts line up.
std::string_view Mark(host::ConsoleLevel level) {
    return level == host::ConsoleLevel::Error ? "E " : level == host::ConsoleLevel::Warning ? "W " : "  ";
}

} // namespace

void PrintTo(const LogLine& line, std::ostream* out) {
    *out << Mark(line.level) << line.text;
}

// m_Outer has to read g_Current before the body overwrites it.
LogCapture::LogCapture() : m_Outer(g_Current) {
    g_Current = this;
    Install();
}

// Relies on captures ending in the reverse order of their making, as local objects do.
LogCapture::~LogCapture() {
    g_Current = m_Outer;
    if (m_Outer != nullptr) {
        m_Outer->Install();
    } else {
        // With no capture around this one, an empty sink is set, so the console no longer refers
        // to this object.
        host::SetConsoleSink({});
    }
}

void LogCapture::Install() {
    // The sink holds a bare `this`, so the object must stay at its address while installed.
    host::SetConsoleSink([this](host::ConsoleLevel level, std::string_view text) { Take(level, text); });
}

// Holds the lock while calling keep and form. The mutex isn't recursive, so neither may call a
// member that locks it.
template <class Keep, class Form>
std::vector<std::string> LogCapture::Gather(Keep keep, Form form) const {
    std::lock_guard lock(m_Lock);
    std::vector<std::string> texts;
    for (const LogLine& line : m_Lines) {
        if (keep(line)) {
            texts.push_back(form(line));
        }
    }
    return texts;
}

void LogCapture::Take(host::ConsoleLevel level, std::string_view text) {
    std::lock_guard lock(m_Lock);
    // Copies the text, as the view need not outlive the call.
    m_Lines.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(m_Lock);
    // The copy is made under the lock, so later lines don't disturb the caller's list.
    return m_Lines;
}

std::vector<std::string> LogCapture::Texts() const {
    return Gather([](const LogLine&) { return true; }, [](const LogLine& line) { return line.text; });
}

std::vector<std::string> LogCapture::Texts(host::ConsoleLevel level) const {
    return Gather([&](const LogLine& line) { return line.level == level; },
                  [](const LogLine& line) { return line.text; });
}

std::vector<std::string> LogCapture::Marked() const {
    return Gather([](const LogLine&) { return true; },
                  [](const LogLine& line) { return std::string(Mark(line.level)) + line.text; });
}

int LogCapture::Count(host::ConsoleLevel level) const {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(),
                                          [&](const LogLine& line) { return line.level == level; }));
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(),
                                          [&](const LogLine& line) { return line.text == text; }));
}

bool LogCapture::Has(host::ConsoleLevel level, std::string_view text) const {
    std::lock_guard lock(m_Lock);
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == text; });
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(m_Lock);
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(host::ConsoleLevel level, std::string_view text) const {
    std::lock_guard lock(m_Lock);
    return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding the text twice adds one. Empty text matches every
// line.
int LogCapture::CountContaining(std::string_view text) const {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const LogLine& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

// Drops the lines but leaves the sink in place, so capturing goes on.
void LogCapture::Clear() {
    std::lock_guard lock(m_Lock);
    m_Lines.clear();
}

} // namespace brumbix::test
