#include "support/LogCapture.h"

#include <algorithm>

namespace brumbix::test {
namespace {

// The innermost capture alive; the console has room for one sink.
LogCapture* g_Current = nullptr;

std::string_view Mark(host::ConsoleLevel level) {
    return level == host::ConsoleLevel::Error ? "E " : level == host::ConsoleLevel::Warning ? "W " : "  ";
}

} // namespace

void PrintTo(const LogLine& line, std::ostream* out) {
    *out << Mark(line.level) << line.text;
}

LogCapture::LogCapture() : m_Outer(g_Current) {
    g_Current = this;
    Install();
}

LogCapture::~LogCapture() {
    g_Current = m_Outer;
    if (m_Outer != nullptr) {
        m_Outer->Install();
    } else {
        host::SetConsoleSink({});
    }
}

void LogCapture::Install() {
    host::SetConsoleSink([this](host::ConsoleLevel level, std::string_view text) { Take(level, text); });
}

void LogCapture::Take(host::ConsoleLevel level, std::string_view text) {
    std::lock_guard lock(m_Lock);
    m_Lines.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(m_Lock);
    return m_Lines;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(m_Lock);
    std::vector<std::string> texts;
    texts.reserve(m_Lines.size());
    for (const LogLine& line : m_Lines) {
        texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> LogCapture::Texts(host::ConsoleLevel level) const {
    std::lock_guard lock(m_Lock);
    std::vector<std::string> texts;
    for (const LogLine& line : m_Lines) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

std::vector<std::string> LogCapture::Marked() const {
    std::lock_guard lock(m_Lock);
    std::vector<std::string> marked;
    marked.reserve(m_Lines.size());
    for (const LogLine& line : m_Lines) {
        marked.push_back(std::string(Mark(line.level)) + line.text);
    }
    return marked;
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

int LogCapture::CountContaining(std::string_view text) const {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const LogLine& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(m_Lock);
    m_Lines.clear();
}

} // namespace brumbix::test
