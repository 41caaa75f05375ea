/*
 * Keeps a text component filled from the language table. It stores keys and arguments rather than
 * finished strings, so when the language event arrives ResetText can build the text again in the
 * new language. LoadText has to run first, because it finds the text component and records its
 * original font and size. The static setters do the whole sequence at once: get or add the
 * extension, store the keys, load, then show.
 */
#include "ui/main/widget/TextExtend.h"

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/state/event/BaseEvent.h"
#include "game/state/table/LanguageTable.h"
#include "host/asset/FontAsset.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UiSettings.h"

#include <span>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(TextExtend);

namespace {

std::string Language(std::int32_t key, std::span<const std::string> args) {
    const Language_TableLoader& table = GameEntry::Table().Language();
    return args.empty() ? table.GetString(key) : table.GetString(key, args);
}

} // namespace

// Copies the settings only. The text handle, the recorded font and size and the subscription
// belong to one instance, and the copy acquires its own.
TextExtend::TextExtend(const TextExtend& other)
    : CopyableComponent(other), m_DefaultKey(other.m_DefaultKey), EnglishSize(other.EnglishSize),
      BestFit(other.BestFit), paramData(other.paramData), NameKey(other.NameKey), LineIndex(other.LineIndex) {
}

TextExtend::~TextExtend() {
    // Repeats the call in OnDestroy for an object that goes without it; m_Subscribed makes the
    // second call harmless.
    Unsubscribe();
}

void TextExtend::ReadSettings(host::ComponentSettings& settings) {
    host::CheckKeys(settings, {"key", "nameKey", "lineIndex", "englishSize", "bestFit", "params"});
    m_DefaultKey = settings.Int("key", 0);
    NameKey = settings.Int("nameKey", 0);
    LineIndex = settings.Int("lineIndex", -1);
    EnglishSize = settings.Int("englishSize", 0);
    BestFit = settings.Bool("bestFit", false);
    paramData = settings.Strings("params");
}

void TextExtend::OnStart() {
    // The order matters: ResetText may change font and size, so LoadText must record the originals
    // before it.
    LoadText();
    ResetText();
    Subscribe();
}

void TextExtend::OnDestroy() {
    Unsubscribe();
}

void TextExtend::Subscribe() {
    if (!m_Subscribed && GameEntry::Exists()) {
        GameEntry::Event().Subscribe(BaseEvent::Language, EventHandler::Of<&TextExtend::OnLanguage>(this));
        m_Subscribed = true;
    }
}

void TextExtend::Unsubscribe() {
    // The registry may already be gone at shutdown; then only the flag is cleared.
    if (m_Subscribed && GameEntry::Exists()) {
        GameEntry::Event().Unsubscribe(BaseEvent::Language, EventHandler::Of<&TextExtend::OnLanguage>(this));
    }
    m_Subscribed = false;
}

void TextExtend::OnLanguage(ObjectRef, const GameEventArgs&) {
    ResetText();
}

void TextExtend::LoadText() {
    // Records once only. A second reading could take a size or font already set by ResetText for
    // the original.
    if (m_Text) {
        return;
    }
    host::Text* text = GetGameObject().GetComponent<host::Text>();
    m_Text = host::Handle<host::Text>(text);
    if (text != nullptr) {
        m_font = text->Font();
        m_DefaultSize = text->FontSize();
    }
}

void TextExtend::ResetText() {
    host::Text* text = m_Text.Get();
    if (text == nullptr || !GameEntry::Exists()) {
        return;
    }
    const LanguageType language = GameEntry::Localization().Language();
    // Below 1 the size is never touched. With englishSize 20 and a recorded size of 26, English
    // shows at 20 and any other language at 26, so switching back restores the original.
    if (EnglishSize >= 1) {
        text->SetFontSize(language == LanguageType::English ? EnglishSize : m_DefaultSize);
    }
    // Compares the recorded font, not the current one, so a text that was swapped once is still
    // recognised at the next language change.
    if (m_font == kSwappedFont) {
        if (const std::shared_ptr<host::FontAsset> font = GameEntry::Localization().GetFont()) {
            text->SetFont(font->Name());
        }
    }
    if (NameKey >= 1) {
        ResetRichText();
        return;
    }
    if (paramData.empty()) {
        // Shown straight from the table: a text set again and again (the notice) copies nothing.
        const Language_TableLoader& table = GameEntry::Table().Language();
        if (const Tab_Language* row = table.Item(m_DefaultKey)) {
            ShowText(table.GetLanguage(*row));
            return;
        }
    }
    // Reached with arguments to fill in, or when the key has no row.
    ShowText(Language(m_DefaultKey, paramData));
}

void TextExtend::ResetRichText() {
    std::vector<std::string> args;
    args.reserve(paramData.size() + 1);
    // The name goes in first, so it is argument 0 of the text and the entries of paramData follow
    // from 1. It is looked up on each call and so changes with the language.
    args.push_back(GameEntry::Table().Language().GetString(NameKey));
    args.insert(args.end(), paramData.begin(), paramData.end());
    ShowText(Language(m_DefaultKey, args));
}

// LineIndex picks one part of a text split by '|', counted from 0; a negative index shows it
// whole. For "a|bc|d" and index 1, the first bar is at 1, so start is 2; the next bar is at 4, and
// the 2 characters "bc" are shown.
void TextExtend::ShowText(const std::string& text) {
    if (LineIndex < 0) {
        SetText(text);
        return;
    }
    std::size_t start = 0;
    for (int line = 0; line < LineIndex; ++line) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string::npos) {
            // Fewer parts than asked for: the text is cleared rather than showing another part.
            SetText(std::string());
            return;
        }
        start = bar + 1;
    }
    const std::size_t end = text.find('|', start);
    SetText(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

void TextExtend::SetText(const std::string& shown) {
    host::Text* text = m_Text.Get();
    // Unchanged text returns early, which spares the layout measuring below.
    if (text == nullptr || text->GetText() == shown) {
        return;
    }
    text->SetText(shown);
    if (BestFit) {
        const host::RectTransform* rect = text->GetGameObject().GetRectTransform();
        const float height = rect != nullptr ? rect->GetRect().height : 0.0f;
        // Measured after the new text is set, as the preferred height depends on it. A text
        // needing 48 in a rectangle 40 high turns best fit on; one needing 30 turns it off.
        text->SetBestFit(text->PreferredHeight() > height);
    }
}

void TextExtend::SetText(std::int32_t key) {
    SetText(key, -1, {});
}

// Only stores the request; the screen changes at the next ResetText.
void TextExtend::SetText(std::int32_t key, int line, std::vector<std::string> args) {
    m_DefaultKey = key;
    // Clears the name left by an earlier SetRich, which would otherwise send ResetText down the
    // rich path.
    NameKey = 0;
    LineIndex = line;
    paramData = std::move(args);
}

void TextExtend::SetRich(std::int32_t key, std::int32_t nameKey) {
    SetRich(key, nameKey, -1, {});
}

void TextExtend::SetRich(std::int32_t key, std::int32_t nameKey, std::vector<std::string> args) {
    SetRich(key, nameKey, -1, std::move(args));
}

void TextExtend::SetRich(std::int32_t key, std::int32_t nameKey, int line, std::vector<std::string> args) {
    m_DefaultKey = key;
    NameKey = nameKey;
    LineIndex = line;
    paramData = std::move(args);
}

TextExtend* TextExtend::Prepare(host::Text* text) {
    // A null or destroyed text gives null, and the static setters then do nothing.
    if (text == nullptr || text->IsDestroyed()) {
        return nullptr;
    }
    return &text->GetGameObject().GetOrAddComponent<TextExtend>();
}

void TextExtend::SetLanguage(host::Text* text, std::int32_t key) {
    SetLanguage(text, key, -1, {});
}

void TextExtend::SetLanguage(host::Text* text, std::int32_t key, int line, std::vector<std::string> args) {
    if (TextExtend* extend = Prepare(text)) {
        extend->SetText(key, line, std::move(args));
        // The extension may have just been added and not started, so the text is loaded here. When
        // OnStart runs later it keeps the recorded values and shows the same keys again.
        extend->LoadText();
        extend->ResetText();
    }
}

void TextExtend::SetRichLanguage(host::Text* text, std::int32_t key, std::int32_t nameKey) {
    SetRichLanguage(text, key, nameKey, -1, {});
}

void TextExtend::SetRichLanguage(host::Text* text, std::int32_t key, std::int32_t nameKey,
                                 std::vector<std::string> args) {
    SetRichLanguage(text, key, nameKey, -1, std::move(args));
}

void TextExtend::SetRichLanguage(host::Text* text, std::int32_t key, std::int32_t nameKey, int line,
                                 std::vector<std::string> args) {
    if (TextExtend* extend = Prepare(text)) {
        extend->SetRich(key, nameKey, line, std::move(args));
        // Same order as in SetLanguage: without a loaded text, ResetText returns without showing
        // anything.
        extend->LoadText();
        extend->ResetText();
    }
}

} // namespace brumbix
