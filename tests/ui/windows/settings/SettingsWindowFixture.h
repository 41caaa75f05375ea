/*
 * Shared support for tests of the settings and language windows. The fixture loads the shipped
 * language table, adds a sound component with three groups and starts in English; its helpers open
 * windows, work toggles and buttons, and compare displayed texts with the table file. The expected
 * texts are parsed from the file separately from the game's own table code, so a fault in that
 * code can't hide itself. A separate listener records chosen events as id and number pairs for
 * whole-list comparison.
 */
#pragma once

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/sound/SoundAgentHelper.h"
#include "framework/services/sound/SoundComponent.h"
#include "framework/services/sound/SoundGroupAgent.h"
#include "game/state/table/LanguageTable.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "support/LogCapture.h"
#include "ui/main/widget/TextExtend.h"
#include "ui/windows/common/CommonWindowFixture.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {

// The settings and language windows over the game's own Language table and the three sound groups.
class SettingsWindowFixture : public CommonWindowFixture {
protected:
    // The language is set last, once the shipped table has replaced the base fixture's rows, so
    // each test starts in English with the real texts.
    void SetUp() override {
        CommonWindowFixture::SetUp();
        GameEntry::Table().Language().Clear();
        LoadText(GameEntry::Table().Language(), ContentLanguageText());
        auto component =
            std::make_unique<SoundComponent>(std::vector<SoundGroup>{{"Music", false, false, 1.0f, 1},
                                                                     {"Sound", false, false, 1.0f, 1},
                                                                     {"UISound", false, false, 1.0f, 1}},
                                             std::vector<std::string>{});
        // The game object takes ownership of the component, and m_Sound merely points at it. The
        // pointer is good for as long as that child object lives.
        m_Sound = static_cast<SoundComponent*>(
            Host().SceneWorld().PersistentRoot().CreateChild("Sound").AddComponent(std::move(component)));
        SetLanguage(LanguageType::English);
    }

    // Falls back to the working directory when the variable is not set. A file that can't be
    // opened gives an empty string, which later shows up as missing rows.
    static std::string ContentLanguageText() {
        const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
        std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") /
                           "content/Tables/Language.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The shipped text of a row in a language, read from the file itself: the columns run zh-Hans, en,
    // then the languages in their order.
    static std::string Shipped(std::int32_t id, LanguageType language) {
        // Parsed once, on the first call, and shared by the tests that follow in the same process.
        static const std::map<std::int32_t, std::vector<std::string>> rows = [] {
            std::map<std::int32_t, std::vector<std::string>> r;
            std::stringstream lines(ContentLanguageText());
            std::string line;
            while (std::getline(lines, line)) {
                std::vector<std::string> fields;
                std::stringstream split(line);
                std::string field;
                while (std::getline(split, field, '\t')) {
                    fields.push_back(field);
                }
                // A row needs columns 0 to 14, which covers the twelve language columns 3 to 14,
                // and an id in column 1 that is neither empty nor a comment mark. Anything else in
                // column 1 must be a number, since stoi throws on other text. A repeated id keeps
                // the last row.
                if (fields.size() >= 15 && !fields[1].empty() && fields[1][0] != '#') {
                    r[std::stoi(fields[1])] = fields;
                }
            }
            return r;
        }();
        const int value = static_cast<int>(language);
        // English and simplified Chinese have fixed columns, and the others sit at 3 plus their
        // enum value, so a value of 5 reads column 8. A value beyond the row's end makes at()
        // throw instead of reading a wrong text.
        const std::size_t column = language == LanguageType::English ? 4
                                   : language == LanguageType::ChineseSimplified
                                       ? 3
                                       : 3 + static_cast<std::size_t>(value);
        const auto it = rows.find(id);
        // A missing row gives a marker text that names the id, so a failed comparison tells which
        // key was absent.
        return it != rows.end() ? it->second.at(column) : "<no row " + std::to_string(id) + ">";
    }

    static void SetLanguage(LanguageType language) { GameEntry::Localization().SetLanguageType(language); }
    static LanguageType CurrentLanguage() { return GameEntry::Localization().Language(); }
    static SettingManager& Setting() { return GameEntry::Setting(); }
    // Tells whether a value has been written for this setting, which a default returned on reading
    // would not reveal.
    static bool Stored(EGameConfig config) {
        return Setting().HasSetting(SettingManagerExtend::GetPath(config));
    }

    template <class W>
    W* Open(const UIPathData& path) {
        UI().OpenWindow(path);
        Frame();
        Frame();
        return Window<W>(path);
    }
    static host::GameObject* Find(UIWindow* window, const char* path) {
        return window->WindowObject()->Find(path);
    }
    // Gives null both when the path is not found and when the object has no toggle.
    static host::Toggle* ToggleAt(UIWindow* window, const char* path) {
        host::GameObject* object = Find(window, path);
        return object != nullptr ? object->GetComponent<host::Toggle>() : nullptr;
    }
    // The path must lead to an object with a button, as neither lookup is checked. Frames run on
    // both sides so that pending changes settle before the press and its effects are done after
    // it.
    void Press(UIWindow* window, const char* path) {
        Frame();
        Find(window, path)->GetComponent<host::Button>()->Press();
        Frame();
    }
    // The player's tap on a toggle: on when off, off when on.
    void Flip(host::Toggle* toggle) {
        Frame();
        toggle->SetIsOn(!toggle->IsOn());
        Frame();
    }
    // Reads the group's first agent. With no agents it gives -1, which can't be mistaken for a
    // muted group at 0.
    float GroupVolume(const char* group) const {
        const auto& agents = m_Sound->GetGroupAgent(group)->Agents();
        return agents.empty() ? -1.0f : agents.front()->Volume();
    }

    // Every text of the window that keeps a plain key shows that key's shipped text in the language.
    static void ExpectEveryTextIn(UIWindow* window, LanguageType language) {
        int checked = 0;
        for (host::Text* text : window->WindowObject()->GetComponentsInChildren<host::Text>(false)) {
            const auto* extend = text->GetGameObject().GetComponent<TextExtend>();
            // Texts without a plain key are left out: their content comes from a name key or from
            // parameters, so the bare table text would not match.
            if (extend == nullptr || extend->m_DefaultKey <= 0 || extend->NameKey > 0 ||
                !extend->paramData.empty()) {
                continue;
            }
            ++checked;
            EXPECT_EQ(text->GetText(), Shipped(extend->m_DefaultKey, language))
                << text->GetGameObject().Name() << " of " << window->WindowObject()->Name() << " in "
                << static_cast<int>(language);
        }
        // Without this, a window where no text qualified would pass with nothing compared.
        EXPECT_GT(checked, 0);
    }

    SoundComponent* m_Sound = nullptr;
    LogCapture m_Log;
};

// Every event of the ids listened to, in order, with a bool or float payload as a number.
class Heard {
public:
    explicit Heard(std::vector<int> ids) : m_Ids(std::move(ids)) {
        for (const int id : m_Ids) {
            GameEntry::Event().Subscribe(id, EventHandler::Of<&Heard::On>(this));
        }
    }
    ~Heard() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    struct Seen {
        int id;
        // A float is widened exactly, so an expected 0.1 has to be written as 0.1f to compare
        // equal.
        double value;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;

private:
    void On(ObjectRef, const GameEventArgs& e) {
        // Stays at -1 when the payload is of none of the types below. A payload that is itself -1
        // looks the same.
        double value = -1;
        if (const auto* b = dynamic_cast<const EventData<bool>*>(&e)) {
            value = b->Data ? 1 : 0;
        } else if (const auto* f = dynamic_cast<const EventData<float>*>(&e)) {
            value = f->Data;
        } else if (const auto* l = dynamic_cast<const EventData<LanguageType>*>(&e)) {
            value = static_cast<int>(l->Data);
        }
        seen.push_back({e.Id(), value});
    }

    std::vector<int> m_Ids;
};

} // namespace brumbix::test
