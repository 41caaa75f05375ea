/*
 * Checks the Language table for what the game's formatting and each language need. CheckTexts
 * builds a map from text id to expected argument count, out of the fixed list and the item ids,
 * then passes each row to CheckText. There the English column is the reference: its placeholders
 * must match the argument count, and the other columns must carry the same ones. Decode turns a
 * cell into code points, on which the script tests and HasWords work.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brumbix::test::content {

namespace {

// The code points of UTF-8 text; none when the text is not UTF-8.
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        // The byte is read as unsigned, since a plain char may be negative above 0x7F and would
        // then pass the first comparison.
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t point = 0;
        if (c < 0x80) {
            point = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            // The lead byte keeps its low bits and each following byte adds six. For C3 A9: 0xC3 &
            // 0x1F is 3, shifted to 192, plus 0x29 gives 0xE9, the letter é.
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            point = c & 0x07;
        } else {
            // A continuation byte where a character should begin, or a byte from 0xF8 up.
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            // The length test comes first, so a sequence cut off at the end of the text is refused
            // without reading past it.
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += extra + 1;
    }
    return points;
}

// Both bounds are included. One matching character is enough, and empty text has none.
bool Any(const std::vector<char32_t>& points, char32_t from, char32_t to) {
    return std::any_of(points.begin(), points.end(), [&](char32_t p) { return p >= from && p <= to; });
}

// Words to translate: more than a unit symbol ("/s", "Lv.") outside the placeholders.
bool HasWords(const std::vector<char32_t>& points) {
    // "Lv.{0}" counts two letters and is no word; "Max" counts three and is. Code points from 0xC0
    // up count too, so accented letters and other scripts are included.
    int letters = 0;
    bool inside = false;
    for (const char32_t p : points) {
        if (p == '{' || p == '[') {
            inside = true;
        } else if (p == '}' || p == ']') {
            inside = false;
        } else if (!inside && ((p >= 'A' && p <= 'Z') || (p >= 'a' && p <= 'z') || p >= 0xC0)) {
            ++letters;
        }
    }
    return letters > 2;
}

// The "{n}" and "[Name]" tokens of a text, in a comparable form.
std::multiset<std::string> Tokens(std::string_view text) {
    // A multiset keeps repeats and ignores position: a translation may reorder {0} and {1}, but
    // may not drop one or use it twice.
    std::multiset<std::string> tokens;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char open = text[i];
        if (open != '{' && open != '[') {
            continue;
        }
        const char close = open == '{' ? '}' : ']';
        const std::size_t end = text.find(close, i + 1);
        // An opening bracket without its closing one is ordinary text, and the scan goes on behind
        // it.
        if (end == std::string_view::npos) {
            continue;
        }
        const std::string_view inside = text.substr(i + 1, end - i - 1);
        const bool number = !inside.empty() && std::all_of(inside.begin(), inside.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; });
        const bool word = !inside.empty() && std::all_of(inside.begin(), inside.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
        // Only digits count within braces and only ASCII letters and digits within square
        // brackets, so "{name}" and "[two words]" are not tokens.
        if ((open == '{' && number) || (open == '[' && word)) {
            tokens.insert(std::string(text.substr(i, end - i + 1)));
        }
    }
    return tokens;
}

// The index is the language's offset from table column 3, so English, index 1, is column 4. The
// order must match that of Tab_Language::Column and the case numbers in CheckText.
constexpr const char* kLanguageNames[] = {"zh-Hans", "en",     "es-ES", "ja",    "ko",    "ru",
                                          "zh-Hant", "es-419", "fr",    "pt-BR", "pt-PT", "de"};

// The texts the code asks for by number, with the count of arguments each is formatted with (-1: a
// plain text or one with name tokens).
const std::vector<std::pair<std::int32_t, int>>& FixedTexts() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::pair<std::int32_t, int>> texts = [] {
        std::vector<std::pair<std::int32_t, int>> t = {
            {1, 1},      {2, 1},      {3, 1},      {7, 2},      {8, 0},      {9, 0},       {10, 0},
            {11, 0},     {12, 0},     {13, 2},     {14, 1},     {10008, 1},  {10015, 1},   {10017, 1},
            {10019, 1},  {10021, 1},  {10022, 0},  {10025, 1},  {10026, 1},  {10030, 1},   {10034, 0},
            {10035, 0},  {10036, 0},  {10037, 0},  {10038, 1},  {10040, 0},  {10041, 1},   {10042, 1},
            {10043, 1},  {10044, 2},  {10046, 0},  {10047, 0},  {10048, 0},  {10059, 0},   {10066, 0},
            {10067, 0},  {400002, 3}, {401018, 0}, {401019, 0}, {401023, 0}, {401024, 0},  {401025, 0},
            {402005, 0}, {402006, 0}, {402007, 0}, {402008, 0}, {402009, 1}, {402010, 1},  {403000, 0},
            {403001, 0}, {403002, 0}, {403003, 0}, {403004, 0}, {403005, 0}, {403100, -1}, {404019, 0},
            {404020, 0}, {406200, 0}, {406201, 1}, {406202, 1}, {407001, 1}, {407002, 1},  {407003, 1},
            {409005, 1}, {409008, 0}, {409009, 1}, {409011, 1}, {409012, 1}, {410116, 2},  {410118, 1},
            {500001, 0}, {510001, 0}, {510002, 0}, {900300, 0}, {900301, 2},
        };
        for (int code = 0; code <= 11; ++code) {
            t.emplace_back(20000 + code, 0);
        }
        // One text for each of the twelve language indexes. CheckText treats this same id range as
        // not to be translated, so the two must change together.
        for (int language = 0; language <= 11; ++language) {
            t.emplace_back(404100 + language, 0);
        }
        // The settings, zoom and quality windows and the main window's labels.
        for (std::int32_t id = 900700; id <= 900726; ++id) {
            t.emplace_back(id, 0);
        }
        return t;
    }();
    return texts;
}

} // namespace

void Checker::CheckTexts() {
    const std::string area = "Texts";
    std::map<std::int32_t, int> arguments;
    for (const auto& [id, count] : FixedTexts()) {
        arguments[id] = count;
        if (!m_Language.Contains(id)) {
            Problem(area,
                    "Language.txt: text " + std::to_string(id) + " is asked for by the game and missing");
        }
    }
    // Item 104 makes text 406104 expect one argument. This only sets the count; a missing text is
    // not reported here.
    for (const Tab_Item* item : m_Items.GetAll()) {
        arguments[406000 + item->Id()] = 1;
    }
    for (const Tab_Language* row : m_Language.GetAll()) {
        // The contains test matters: operator[] alone would add an unlisted id with 0, which
        // demands a text without numbered placeholders, whereas -1 leaves the count unchecked.
        CheckText(*row, arguments.contains(row->Id()) ? arguments[row->Id()] : -1);
    }
    for (const std::int32_t id : {401018, 401019}) {
        // A missing row is skipped here because both ids are in FixedTexts and were reported
        // above.
        if (const Tab_Language* row = m_Language.Rows().Find(id)) {
            for (std::size_t c = 0; c < Tab_Language::kLanguageColumns; ++c) {
                if (!row->Column(c).starts_with("https://")) {
                    Problem(area, At("Language", id, static_cast<int>(3 + c)) +
                                      ": the address must begin with https://");
                }
            }
        }
    }
}

void Checker::CheckText(const Tab_Language& row, int arguments) {
    const std::string area = "Texts";
    const std::int32_t id = row.Id();
    const auto english = Decode(row.English());
    // Texts that may read the same in all languages skip the script and copy tests below, but
    // still need valid text and matching placeholders.
    const bool invariant = (id >= 404100 && id <= 404111) || row.English().starts_with("https://") ||
                           row.English().starts_with("mailto:") || (english && !HasWords(*english));
    const std::multiset<std::string> tokens = Tokens(row.English());
    if (arguments >= 0) {
        std::multiset<std::string> expected;
        for (int n = 0; n < arguments; ++n) {
            // Two arguments expect exactly {0} and {1}, each once.
            expected.insert("{" + std::to_string(n) + "}");
        }
        std::multiset<std::string> numbers;
        for (const std::string& t : tokens) {
            // Name tokens in square brackets do not count as arguments.
            if (t.front() == '{') {
                numbers.insert(t);
            }
        }
        if (numbers != expected) {
            Problem(area, At("Language", id, 4) + ": the game formats this text with " +
                              std::to_string(arguments) + " argument(s), {0} to {" +
                              std::to_string(arguments - 1) + "}");
        }
    }
    int sameAsEnglish = 0;
    for (std::size_t c = 0; c < Tab_Language::kLanguageColumns; ++c) {
        const std::string& text = row.Column(c);
        const int column = static_cast<int>(3 + c);
        const auto points = Decode(text);
        if (text.empty() || !points) {
            Problem(area, At("Language", id, column) + ": the " + kLanguageNames[c] +
                              " text is empty or not UTF-8");
            // The tests below need the decoded points, which do not exist for invalid text.
            continue;
        }
        if (Tokens(text) != tokens) {
            Problem(area, At("Language", id, column) + ": the " + kLanguageNames[c] +
                              " text has other placeholders than the English one");
        }
        if (invariant) {
            continue;
        }
        // The range holds the common Chinese characters, which Japanese shares; Japanese may also
        // pass on kana alone. One character of the script is enough, so Latin names within a
        // translation do no harm.
        const bool cjk = Any(*points, 0x4E00, 0x9FFF);
        bool script = true;
        switch (c) {
        case 0:
        case 6:
            script = cjk;
            break;
        case 3:
            script = cjk || Any(*points, 0x3040, 0x30FF);
            break;
        case 4:
            script = Any(*points, 0xAC00, 0xD7A3);
            break;
        case 5:
            script = Any(*points, 0x0400, 0x04FF);
            break;
        default:
            break;
        }
        if (!script) {
            Problem(area, At("Language", id, column) + ": the " + kLanguageNames[c] +
                              " text is not in its own script");
        }
        // Index 2 and indexes 7 to 11 are the six Latin-script columns besides English, which is
        // where the 6 below comes from.
        if (c == 2 || c >= 7) {
            sameAsEnglish += text == row.English() ? 1 : 0;
        }
    }
    // Single words may be the same in some languages, so only a copy in all six is reported, at
    // column 5, the first of them.
    if (!invariant && sameAsEnglish == 6) {
        Problem(area, At("Language", id, 5) + ": every Latin-script column copies the English text");
    }
}

} // namespace brumbix::test::content
