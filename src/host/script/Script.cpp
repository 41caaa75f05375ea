/*
 * Turns script text into a list of ScriptCommand values, one per line that is neither blank nor a
 * comment. LoadScript reads the file and hands its text to ParseScript, which cuts it into lines
 * for ParseLine; there Split makes words, the first word picks the command, and the small readers
 * check the rest. Errors travel back as Result values, and ParseScript puts the script name and
 * line number in front. The first bad line ends the parse, so a caller gets a whole script or
 * none.
 */
#include "host/script/Script.h"

#include "host/asset/ContentFiles.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace brumbix::host {

namespace {

constexpr double kDefaultDragSeconds = 0.3;
constexpr double kMaxSeconds = 24.0 * 3600.0;
// A day of frames at a thousand a second: a frame count far from overflowing when it is added up.
constexpr std::int64_t kMaxFrames = 86'400'000;
// Canvas units either way; far beyond any screen, well inside a float.
constexpr double kMaxCoordinate = 1.0e6;

// A word after its quotes and escapes are resolved. As text no longer shows the quotes, quoted
// keeps the difference between 12 the number and "12" the object name.
struct Token {
    std::string text;
    std::size_t start = 0; // where it began in the line
    bool quoted = false;
};

// Splits a line into words; fails for an unclosed quote.
Result<std::vector<Token>> Split(std::string_view line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        // A carriage return counts as a blank, so lines ending in CR LF parse like the others.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        Token token;
        token.start = i;
        // A quote opens a quoted word only at the start of a word; in the middle, as in 5", it is
        // an ordinary character. The closing quote ends the word even with no blank after it, so
        // "a"b gives two words, and "" gives an empty one.
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                // A backslash takes the next character literally, except that \n becomes a line
                // break. One at the very end of the line is kept as text, and the word then fails
                // as unclosed.
                if (c == '\\' && i < line.size()) {
                    const char next = line[i++];
                    token.text += next == 'n' ? '\n' : next;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    token.text += c;
                }
            }
            if (!closed) {
                return Fail("a quote is not closed");
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                token.text += line[i++];
            }
        }
        out.push_back(std::move(token));
    }
    return out;
}

// The whole word must be a finite number: 1.5x stops short of the end, and inf parses but is
// turned down by isfinite. Quoted words are refused so that an object with a numeric name can
// still be addressed.
bool Number(const Token& token, double& out) {
    if (token.quoted || token.text.empty()) {
        return false;
    }
    const char* end = token.text.data() + token.text.size();
    const auto [ptr, ec] = std::from_chars(token.text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool Coordinate(const Token& token, double& out) {
    return Number(token, out) && std::abs(out) <= kMaxCoordinate;
}

// Whole numbers only: 1.5 leaves .5 unread and fails, and a value too large for 64 bits sets ec.
bool Count(const Token& token, std::int64_t& out) {
    if (token.quoted || token.text.empty()) {
        return false;
    }
    const char* end = token.text.data() + token.text.size();
    const auto [ptr, ec] = std::from_chars(token.text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A target: a path, or two numbers. Consumes one or two tokens from `at`.
Result<void> Target(const std::vector<Token>& tokens, std::size_t& at, ScriptCommand& command) {
    if (at >= tokens.size()) {
        return Fail("needs an object path or a point X Y");
    }
    double x = 0.0;
    // A bare number here means a point, so an object named 7 has to be written "7". Number is used
    // instead of Coordinate to give a value out of range its own message.
    if (Number(tokens[at], x)) {
        double y = 0.0;
        if (at + 1 >= tokens.size() || !Number(tokens[at + 1], y)) {
            return Fail("a point needs two numbers, X and Y");
        }
        if (std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate) {
            return Fail("a point lies within a million canvas units of the corner");
        }
        command.point = {static_cast<float>(x), static_cast<float>(y)};
        at += 2;
        return {};
    }
    command.path = tokens[at].text;
    // An empty path is how ScriptRunner recognises a point, so a quoted empty word must not get
    // through as a path.
    if (command.path.empty()) {
        return Fail("the object path is empty");
    }
    ++at;
    return {};
}

Result<void> ParseLine(std::string_view line, ScriptCommand& command) {
    const Result<std::vector<Token>> split = Split(line);
    if (!split) {
        return Fail(split.error());
    }
    const std::vector<Token>& tokens = split.value();
    // Relies on the caller having skipped blank lines: with no words there would be no tokens[0].
    const std::string& verb = tokens[0].text;
    std::size_t at = 1;
    if (verb == "wait") {
        double seconds = 0.0;
        std::int64_t frames = 0;
        if (tokens.size() == 3 && tokens[2].text == "frames" && Count(tokens[1], frames) && frames >= 1 &&
            frames <= kMaxFrames) {
            command.kind = ScriptCommand::Kind::WaitFrames;
            command.frames = frames;
            return {};
        }
        if (tokens.size() == 2 && Number(tokens[1], seconds) && seconds >= 0.0 && seconds <= kMaxSeconds) {
            command.kind = ScriptCommand::Kind::WaitSeconds;
            command.seconds = seconds;
            return {};
        }
        return Fail("wait takes SECONDS (0 to a day) or N frames (1 to 86400000)");
    }
    if (verb == "tap") {
        command.kind = ScriptCommand::Kind::Tap;
        if (const Result<void> target = Target(tokens, at, command); !target) {
            return Fail("tap " + target.error());
        }
        if (at != tokens.size()) {
            return Fail("tap takes an object path or a point X Y, nothing more");
        }
        return {};
    }
    if (verb == "drag") {
        command.kind = ScriptCommand::Kind::Drag;
        if (const Result<void> target = Target(tokens, at, command); !target) {
            return Fail("drag " + target.error());
        }
        double dx = 0.0;
        double dy = 0.0;
        // Target has moved at past the start, by one word or two, so both drag forms meet here.
        // For drag 10 20 30 40 it is 3; for drag Knob 30 40 0.5 it is 2, which leaves index 4 for
        // the time.
        if (at + 1 >= tokens.size() || !Coordinate(tokens[at], dx) || !Coordinate(tokens[at + 1], dy)) {
            return Fail("drag needs the distance DX DY (within a million canvas units) after its start");
        }
        at += 2;
        command.delta = {static_cast<float>(dx), static_cast<float>(dy)};
        command.seconds = kDefaultDragSeconds;
        if (at < tokens.size()) {
            if (!Number(tokens[at], command.seconds) || command.seconds < 0.0 ||
                command.seconds > kMaxSeconds) {
                return Fail("drag takes its time in SECONDS last");
            }
            ++at;
        }
        if (at != tokens.size()) {
            return Fail("drag has more than START DX DY [SECONDS]");
        }
        return {};
    }
    if (verb == "expect") {
        command.kind = ScriptCommand::Kind::Expect;
        if (tokens.size() < 2 || tokens[1].text.empty()) {
            return Fail("expect needs an object path and a text");
        }
        command.path = tokens[1].text;
        // A quoted text is taken exactly, which is the way to expect an empty text, outer blanks
        // or a line break.
        if (tokens.size() == 3 && tokens[2].quoted) {
            command.text = tokens[2].text;
            return {};
        }
        if (tokens.size() < 3) {
            return Fail("expect needs the text the object shows");
        }
        for (std::size_t i = 2; i < tokens.size(); ++i) {
            if (tokens[i].quoted) {
                return Fail("expect takes its text quoted as one word, or unquoted");
            }
        }
        // Unquoted text is cut from the line itself and not rebuilt from the words, so runs of
        // blanks inside it survive and backslashes stay as they are. start is an offset into this
        // same line.
        std::string_view rest = line.substr(tokens[2].start);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) {
            rest.remove_suffix(1);
        }
        command.text = std::string(rest);
        return {};
    }
    if (verb == "expect-shown") {
        command.kind = ScriptCommand::Kind::ExpectShown;
        if (tokens.size() != 2 || tokens[1].text.empty()) {
            return Fail("expect-shown takes one object path");
        }
        command.path = tokens[1].text;
        return {};
    }
    if (verb == "expect-build") {
        command.kind = ScriptCommand::Kind::ExpectBuild;
        if (tokens.size() != 3 || tokens[1].text.empty() || !Number(tokens[2], command.value) ||
            command.value < 0.0 || command.value > 1.0) {
            return Fail("expect-build takes an object path and its build-up VALUE (0 to 1)");
        }
        command.path = tokens[1].text;
        return {};
    }
    if (verb == "screenshot") {
        command.kind = ScriptCommand::Kind::Screenshot;
        if (tokens.size() != 2 || tokens[1].text.empty()) {
            return Fail("screenshot takes one FILE");
        }
        command.file = tokens[1].text;
        return {};
    }
    return Fail("unknown command \"" + verb +
                "\" (wait, tap, drag, expect, expect-shown, expect-build, "
                "screenshot)");
}

} // namespace

ScriptParse ParseScript(std::string_view name, std::string_view text) {
    Script script;
    script.name = std::string(name);
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        ++number;
        start = end + 1;
        const std::size_t first = line.find_first_not_of(" \t\r");
        // A # starts a comment only as the first character that is not blank; after a command it
        // is one more word, so wait 1 # pause fails.
        if (first == std::string_view::npos || line[first] == '#') {
            if (end == text.size()) {
                break;
            }
            continue;
        }
        ScriptCommand command;
        command.line = number;
        if (const Result<void> parsed = ParseLine(line, command); !parsed) {
            return Fail(std::string(name) + ":" + std::to_string(number) + ": " + parsed.error());
        }
        script.commands.push_back(std::move(command));
        if (end == text.size()) {
            break;
        }
    }
    return script;
}

ScriptParse LoadScript(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overloads do not throw; a path that cannot be queried counts as neither
    // folder nor regular file and goes on to ReadInBlocks.
    if (std::filesystem::is_directory(file, ec)) {
        // Reading a folder fails inside the stream, past any check of the opened file.
        return Fail(file.string() + ": is a folder, not a script file");
    }
    // A pipe (a shell's "<(...)") has no size to read at once.
    const Result<std::string> text =
        std::filesystem::is_regular_file(file, ec) ? ReadWholeTextFile(file) : ReadInBlocks(file);
    if (!text) {
        return Fail(file.string() + ": cannot be read");
    }
    return ParseScript(file.string(), text.value());
}

} // namespace brumbix::host
