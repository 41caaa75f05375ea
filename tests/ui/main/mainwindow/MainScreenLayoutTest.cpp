#include "framework/core/model/ModelManager.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/flow/control/part/PartAttrControl.h"
#include "game/state/account/AccountModel.h"
#include "game/state/parts/PartsData.h"
#include "game/state/parts/SystemModel.h"
#include "game/state/role/RoleData.h"
#include "host/ui/Image.h"
#include "host/ui/Toggle.h"
#include "ui/main/mainwindow/MainScreenFixture.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace brumbix::test {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

double Channel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const host::Color& c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
double Contrast(const host::Color& a, const host::Color& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
host::Color Hex(const std::string& hex) {
    const auto byte = [&hex](std::size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0f; };
    return {byte(1), byte(3), byte(5), 1.0f};
}

// The colours a sprite's face can show: its gradient's stops, else its last solid fill (the art's
// outlines and highlights are not behind the labels).
std::vector<host::Color> FaceColours(const std::string& sprite) {
    const std::string svg = ReadFile(std::filesystem::path(std::getenv("BRUMBIX_SOURCE_DIR")) /
                                     "content/Art/UI" / (sprite + ".svg"));
    std::vector<host::Color> stops;
    const std::regex stop("stop-color=\"(#[0-9A-Fa-f]{6})\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), stop); it != std::sregex_iterator(); ++it) {
        stops.push_back(Hex((*it)[1]));
    }
    if (stops.empty()) {
        const std::regex fill("fill=\"(#[0-9A-Fa-f]{6})\"");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), fill); it != std::sregex_iterator();
             ++it) {
            stops.assign(1, Hex((*it)[1]));
        }
    }
    return stops;
}

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right - 1 && o.left < right - 1 && bottom < o.top - 1 && o.bottom < top - 1;
    }
    bool Contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// A box in the object's own rectangle units, taken to the screen (through the canvas's scale and any
// tween's).
Box ToScreen(const host::GameObject& object, float left, float bottom, float right, float top) {
    const host::Transform& transform = object.GetTransform();
    const host::Vector3 a = transform.TransformPoint({left, bottom, 0.0f});
    const host::Vector3 b = transform.TransformPoint({right, top, 0.0f});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Box WorldBox(const host::GameObject& object) {
    const host::RectTransform::Rect& r = object.GetRectTransform()->GetRect();
    return ToScreen(object, r.x, r.y, r.x + r.width, r.y + r.height);
}

// Where the text's ink lies: the union of the glyphs it draws (each trimmed to its opaque pixels), so
// that two lines whose line boxes touch but whose letters do not are not taken for an overlap.
Box InkBox(const host::GameObject& object, const host::Text& text) {
    const host::RectTransform::Rect& r = object.GetRectTransform()->GetRect();
    const float top = r.y + r.height;
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (const host::PlacedGlyph& glyph : text.Block().glyphs) {
        ink.left = std::min(ink.left, r.x + glyph.x);
        ink.right = std::max(ink.right, r.x + glyph.x + glyph.width);
        ink.bottom = std::min(ink.bottom, top - glyph.y - glyph.height);
        ink.top = std::max(ink.top, top - glyph.y);
    }
    return ToScreen(object, ink.left, ink.bottom, ink.right, ink.top);
}

struct Drawn {
    const host::GameObject* object;
    Box box;
    host::Text* text = nullptr;
    std::vector<host::Color> colours; // an image's
};

void Collect(host::GameObject& object, std::vector<Drawn>& out) {
    if (!object.ActiveInHierarchy() || object.GetRectTransform() == nullptr) {
        return;
    }
    if (auto* text = object.GetComponent<host::Text>(); text != nullptr && !text->GetText().empty()) {
        out.push_back({&object, InkBox(object, *text), text, {}});
    } else if (auto* image = object.GetComponent<host::Image>();
               image != nullptr && image->GetColor().a > 0.5f && !image->SpriteName().empty()) {
        std::vector<host::Color> colours;
        for (host::Color c : FaceColours(image->SpriteName())) {
            const host::Color tint = image->GetColor();
            colours.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, 1.0f});
        }
        out.push_back({&object, WorldBox(object), nullptr, std::move(colours)});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(*object.GetChild(i), out);
    }
}

class MainScreenLayoutTest : public MainScreenFixture {
protected:
    // Parts unlock as the ones before them level up.
    void SetUp() override {
        MainScreenFixture::SetUp();
        GameEntry::Control().GetControl<PartAttrControl>().Enter();
    }
    void TearDown() override {
        GameEntry::Control().GetControl<PartAttrControl>().Exit();
        MainScreenFixture::TearDown();
    }

    // Every text of the screen as it is laid out now: no two overlap, and each reads at 4.5:1 against
    // every colour of the image drawn behind it, or of the scene (sky and hills above the road's top,
    // the asphalt below it) where there is none.
    void ExpectLegible(const std::string& state) {
        Host().Ui().Layout();
        std::vector<Drawn> drawn;
        Collect(*main->WindowObject(), drawn);
        const float height = static_cast<float>(Host().Ui().ScreenHeight());
        const float roadTop = height * (1.0f - 530.0f / 1920.0f);
        const std::vector<host::Color> sky = {
            {0.56f, 0.74f, 0.93f}, {0.44f, 0.6f, 0.62f}, {0.38f, 0.6f, 0.4f}};
        const std::vector<host::Color> road = {{0.36f, 0.37f, 0.4f}};
        shown.clear();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].text == nullptr) {
                continue;
            }
            shown.push_back(drawn[i].text->GetText());
            const Drawn& t = drawn[i];
            EXPECT_FALSE(t.text->Block().glyphs.empty())
                << state << ": " << t.object->Name() << " draws nothing";
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                if (drawn[j].text != nullptr) {
                    EXPECT_FALSE(t.box.Overlaps(drawn[j].box))
                        << state << ": " << t.object->Name() << " overlaps " << drawn[j].object->Name();
                }
            }
            const float cx = (t.box.left + t.box.right) / 2;
            const float cy = (t.box.bottom + t.box.top) / 2;
            const std::vector<host::Color>* behind = cy > roadTop ? &sky : &road;
            for (std::size_t j = i; j-- > 0;) {
                if (drawn[j].text == nullptr && drawn[j].box.Contains(cx, cy)) {
                    behind = &drawn[j].colours;
                    break;
                }
            }
            for (const host::Color& back : *behind) {
                EXPECT_GE(Contrast(t.text->GetColor(), back), 4.5)
                    << state << ": " << t.object->Name() << " \"" << t.text->GetText() << "\"";
            }
        }
        EXPECT_GT(shown.size(), 10u) << state;
    }
    // The texts the last check saw.
    std::vector<std::string> shown;

    void Select(const char* tab) {
        Utility::VexelAPI::SetToggle(Find(std::string("Tabs/") + tab)->GetComponent<host::Toggle>(), true);
        Drain();
    }
};

TEST_F(MainScreenLayoutTest, EveryTextReadsAndNoneOverlapInEachStateAndTab) {
    OpenMain();
    Drain();
    ExpectLegible("new game, rows locked, first affordable");
    Account().AddCoinCost(Account().GetCurrentCoin());
    GameEntry::Event().FireNow(nullptr, UIEvent::RefreshCoinProduce);
    Drain();
    ExpectLegible("no coins");
    for (const char* tab : {"CarToggle", "UpgradeToggle", "MainToggle"}) {
        Select(tab);
        ExpectLegible(tab);
    }

    // Every part at its top level: the rows show their mark, and the refit tab opens.
    for (PartsData* part : Systems().GetParts(Game().CurrentRole()->SystemList().front())) {
        LevelPart(part->Id(), part->GetMaxLevel() - part->CurrentLevel());
    }
    GameEntry::Event().FireNow(nullptr, UIEvent::RefreshCoinProduce);
    Drain();
    ExpectLegible("rows full");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "MAX"), shown.end());
    for (const char* tab : {"RefitToggle", "MainToggle"}) {
        Select(tab);
        ExpectLegible(std::string("rows full, ") + tab);
    }
}

// The "+N" of a level-up rises from its row: from the first row, the top of its text at the end of the
// rise stays below the tab labels' letters.
TEST_F(MainScreenLayoutTest, TheFirstRowsLevelUpRisesNoHigherThanTheTabLabels) {
    const std::string window = ReadFile(std::filesystem::path(std::getenv("BRUMBIX_SOURCE_DIR")) /
                                        "content/Prefab/UI/Common/UITextWindow.prefab");
    std::smatch rise;
    std::smatch size;
    ASSERT_TRUE(std::regex_search(window, rise,
                                  std::regex("\"anchorMove\", \"from\": \\[0, -?\\d+\\], "
                                             "\"to\": \\[0, (\\d+)\\]")));
    ASSERT_TRUE(std::regex_search(window, size, std::regex("\"fontSize\": (\\d+)")));
    OpenMain();
    Drain();
    Host().Ui().Layout();
    PartsData* first = Systems().GetParts(Game().CurrentRole()->SystemList().front()).front();
    LevelPart(first->Id(), 10);
    std::vector<host::Vector3> from;
    for (const OpenedWindow& o : opened) {
        if (o.name == "UITextWindow") {
            from.push_back(o.position);
        }
    }
    ASSERT_EQ(from.size(), 1u);
    host::GameObject* label = Find("Tabs/MainToggle/MainToggleLabel");
    const float scale = label->GetTransform().LossyScale().y;
    const float top = from[0].y + (std::stof(rise[1]) + std::stof(size[1]) / 2) * scale;
    EXPECT_LT(top, InkBox(*label, *label->GetComponent<host::Text>()).bottom);
}

} // namespace
} // namespace brumbix::test
