#pragma once

#include "framework/core/event/ObjectRef.h"
#include "host/scene/Component.h"
#include "host/scene/Handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

class GameEventArgs;

namespace host {
class Text;
}

// Keeps a text in the current language: the Language-table text of its key (with a name text first and
// the arguments after it, when given), one "|"-separated line of it when asked, the English font size in
// English, the language's font in place of "ChineseFont", and best fit only when the text overflows. It
// renders again whenever the language changes.
//
// Template settings: "key" (Language-table id; 0 none), "nameKey" (0 none), "lineIndex" (-1 the whole
// text), "englishSize" (0 none), "bestFit" (false), "params" (list of texts, the format arguments).
class TextExtend final : public host::CopyableComponent<TextExtend> {
public:
    static constexpr std::string_view kSwappedFont = "ChineseFont";

    TextExtend() = default;
    TextExtend(const TextExtend& other);
    ~TextExtend() override;

    void ReadSettings(host::ComponentSettings& settings) override;

    // Takes the text on the same object (when none is set), keeping its font and size.
    void LoadText();
    void ResetText();
    void ShowText(const std::string& text);
    // Nothing when the text already shows it.
    void SetText(const std::string& text);

    // The setters: key with no name key, arguments or line; key, line and arguments; key and name key,
    // with or without arguments and line.
    void SetText(std::int32_t key);
    void SetText(std::int32_t key, int line, std::vector<std::string> args);
    void SetRich(std::int32_t key, std::int32_t nameKey);
    void SetRich(std::int32_t key, std::int32_t nameKey, std::vector<std::string> args);
    void SetRich(std::int32_t key, std::int32_t nameKey, int line, std::vector<std::string> args);

    // Gets or adds the extension on the text's object, sets it and renders at once; nothing without a
    // text.
    static void SetLanguage(host::Text* text, std::int32_t key);
    static void SetLanguage(host::Text* text, std::int32_t key, int line, std::vector<std::string> args);
    static void SetRichLanguage(host::Text* text, std::int32_t key, std::int32_t nameKey);
    static void SetRichLanguage(host::Text* text, std::int32_t key, std::int32_t nameKey,
                                std::vector<std::string> args);
    static void SetRichLanguage(host::Text* text, std::int32_t key, std::int32_t nameKey, int line,
                                std::vector<std::string> args);

    std::int32_t m_DefaultKey = 0;
    int EnglishSize = 0;
    bool BestFit = false;
    // Format arguments; none when empty.
    std::vector<std::string> paramData;
    std::int32_t NameKey = 0;
    int LineIndex = -1;

    host::Text* GetText() const { return m_Text.Get(); }
    const std::string& KeptFont() const { return m_font; }
    int DefaultSize() const { return m_DefaultSize; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLanguage(ObjectRef sender, const GameEventArgs& e);
    void ResetRichText();
    void Subscribe();
    void Unsubscribe();
    static TextExtend* Prepare(host::Text* text);

    host::Handle<host::Text> m_Text;
    std::string m_font;
    int m_DefaultSize = 0;
    bool m_Subscribed = false;
};

} // namespace brumbix
