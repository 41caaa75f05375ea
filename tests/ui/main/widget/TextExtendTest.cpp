/*
 * Checks how TextExtend fills a Text from the language table: by key, with parameters, an inserted
 * name, one line of a divided entry, a size for English and a replaceable font. Each test starts
 * with a small table in Chinese and English and with English selected. An extension placed in a
 * template renders when it starts, so a Step comes before the first check, while the static
 * shortcuts render at once. Later changes arrive through the language event.
 */
#include "ui/main/widget/TextExtend.h"

#include "WidgetFixture.h"
#include "framework/core/event/EventManager.h"
#include "framework/services/localization/ILocalizationManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "game/state/event/BaseEvent.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// The game side's fonts: one face for every language.
class FontSide final : public ILocalizationManager {
public:
    LanguageType GetLanguage() override { return LanguageType::English; }
    EResourceMode GetResourceMode() override { return EResourceMode::Editor; }
    std::optional<std::string> GetText(LanguageType) override { return std::nullopt; }
    std::shared_ptr<host::FontAsset> GetFont(LanguageType) override { return font; }
    std::shared_ptr<host::FontAsset> font = std::make_shared<host::FontAsset>("LanguageFace", "Face", "");
};

class TextExtendTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A row holds the id, the Chinese text and the English text. The rows are loaded before
        // any text is made, since rendering looks its key up here.
        LoadText(GameEntry::Table().Language(),
                 TableText({LanguageRow(100, "你好", "Hello"), LanguageRow(101, "{0}个金币", "{0} coins"),
                            LanguageRow(102, "{0}得到{1}", "{0} got {1}"), LanguageRow(103, "甲", "Anna"),
                            LanguageRow(104, "一|二|三", "one|two|three")}));
        GameEntry::Localization().SetLanguage(LanguageType::English);
    }
    // Puts the Text ahead of the extension on the same object. The result is null when the
    // template does not load.
    host::Text* Make(const std::string& extend, const std::string& text = R"({"type": "Text"})") {
        host::GameObject* object = Instantiate(R"({"name": "T", "rect": {"sizeDelta": [400, 100]},
            "components": [)" + text + ", " + extend +
                                               "]}");
        return object != nullptr ? object->GetComponent<host::Text>() : nullptr;
    }
    void ChangeLanguage(LanguageType language) {
        // The language must change before the event goes out: FireNow calls the listeners at once,
        // and they render in the language set at that moment.
        GameEntry::Localization().SetLanguage(language);
        GameEntry::Event().FireNow(this, BaseEvent::Language);
    }
};

// A name from nameKey takes {0} and moves the parameters up by one: "{0} got {1}" with Anna and
// "7" gives "Anna got 7". lineIndex counts from 0 over the parts between the bars; an index past
// the end gives an empty text, and no index gives the entry with its bars. A key without a row
// shows its number.
TEST_F(TextExtendTest, ShowsItsKeyAndFollowsTheLanguage) {
    const struct {
        const char* settings;
        const char* english;
        const char* chinese;
    } cases[] = {
        {R"("key": 100)", "Hello", "你好"},
        {R"("key": 101, "params": ["5"])", "5 coins", "5个金币"},
        {R"("key": 102, "nameKey": 103, "params": ["7"])", "Anna got 7", "甲得到7"},
        {R"("key": 101, "nameKey": 103)", "Anna coins", "甲个金币"},
        {R"("key": 104, "lineIndex": 2)", "three", "三"},
        {R"("key": 104, "lineIndex": 0)", "one", "一"},
        {R"("key": 104, "lineIndex": 5)", "", ""},
        {R"("key": 104)", "one|two|three", "一|二|三"},
        {R"("key": 999)", "999", "999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // The case before this one ended in Chinese.
        GameEntry::Localization().SetLanguage(LanguageType::English);
        host::Text* text = Make(std::string(R"({"type": "TextExtend", )") + c.settings + "}",
                                R"({"type": "Text", "text": "template"})");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), "template") << "nothing before it starts";
        Step(0.02f);
        EXPECT_EQ(text->GetText(), c.english);
        ChangeLanguage(LanguageType::ChineseSimplified);
        EXPECT_EQ(text->GetText(), c.chinese);
        // Destroyed at once, so that the text has stopped listening before the next language event
        // is fired.
        Host().SceneWorld().DestroyImmediate(&text->GetGameObject());
    }
    // Destroyed texts hear nothing more.
    ChangeLanguage(LanguageType::English);
}

TEST_F(TextExtendTest, EnglishSizeAppliesOnlyInEnglish) {
    host::Text* sized = Make(R"({"type": "TextExtend", "key": 100, "englishSize": 30})",
                             R"({"type": "Text", "fontSize": 24})");
    host::Text* plain = Make(R"({"type": "TextExtend", "key": 100})", R"({"type": "Text", "fontSize": 24})");
    Step(0.02f);
    EXPECT_EQ(sized->FontSize(), 30);
    EXPECT_EQ(plain->FontSize(), 24);
    // Leaving English brings back the 24 from the template. DefaultSize keeps that number even
    // while 30 is in use, which is what makes the way back possible.
    ChangeLanguage(LanguageType::Japanese);
    EXPECT_EQ(sized->FontSize(), 24);
    ChangeLanguage(LanguageType::English);
    EXPECT_EQ(sized->FontSize(), 30);
    EXPECT_EQ(sized->GetGameObject().GetComponent<TextExtend>()->DefaultSize(), 24);
}

TEST_F(TextExtendTest, OnlyTheSwappableFontTakesTheLanguagesFont) {
    FontSide side;
    // Set before the step, because the extension picks its font when it starts.
    GameEntry::Localization().Initialize(&side);
    host::Text* swapped =
        Make(R"({"type": "TextExtend", "key": 100})", R"({"type": "Text", "font": "ChineseFont"})");
    host::Text* latin = Make(R"({"type": "TextExtend", "key": 100})", R"({"type": "Text", "font": "Latin"})");
    Step(0.02f);
    EXPECT_EQ(swapped->Font(), "LanguageFace");
    EXPECT_EQ(latin->Font(), "Latin");
    // The manager holds a pointer to side, which is a local variable, so it has to be detached
    // before the test returns.
    GameEntry::Localization().Initialize(nullptr);
}

TEST_F(TextExtendTest, ShortcutsAddTheExtensionAndRenderAtOnce) {
    host::GameObject& object = Host().SceneWorld().CreateObject("Label", nullptr, host::TransformKind::Rect);
    host::Text& text = object.AddComponent<host::Text>();
    // The label has no TextExtend yet, so this call must add one. The -1 stands for no line, and
    // the text is checked without a step in between.
    TextExtend::SetLanguage(&text, 101, -1, {"3"});
    EXPECT_EQ(text.GetText(), "3 coins");
    TextExtend::SetRichLanguage(&text, 102, 103, {"9"});
    EXPECT_EQ(text.GetText(), "Anna got 9");
    TextExtend::SetLanguage(&text, 104, 1, {});
    EXPECT_EQ(text.GetText(), "two");
    TextExtend::SetLanguage(&text, 100);
    EXPECT_EQ(text.GetText(), "Hello");
    // The start runs once more and keeps what the shortcut set.
    Step(0.02f);
    ChangeLanguage(LanguageType::ChineseSimplified);
    EXPECT_EQ(text.GetText(), "你好");
    // A null text is accepted and ignored.
    TextExtend::SetLanguage(nullptr, 100);
}

} // namespace
} // namespace brumbix::test
