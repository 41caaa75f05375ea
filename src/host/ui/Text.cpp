/*
 * Lays out a string as positioned glyphs and draws them from that stored block. Setters only raise
 * flags; Prepare does the work later, parsing the string into styled characters, choosing a size,
 * placing the glyphs and recording the extent of their ink. Populate and DrawnBounds then read
 * that result without changing it, so Prepare has to run before them. The preferred-size queries
 * share the parsed characters but measure separately and leave the placed block untouched.
 */
#include "host/ui/Text.h"

#include "host/render/FontLibrary.h"
#include "host/render/GlyphCache.h"
#include "host/render/UiTexture.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/ui/DrawContext.h"
#include "host/ui/LayoutContext.h"
#include "host/ui/UiSettings.h"

#include <algorithm>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Text);

namespace {

// Upper limit for the font size and the best-fit sizes, in the settings and in the setters. The
// failure message in ReadSettings spells the number out, so the two must change together.
constexpr int kMaxFontSize = 400;

} // namespace

void Text::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"text", "font", "fontSize", "color", "alignment", "wrap", "verticalOverflow",
                         "bestFit", "minSize", "maxSize", "richText", "lineSpacing", "raycastTarget"});
    ReadGraphicSettings(settings);
    m_Text = settings.String("text");
    m_Font = settings.String("font", "Default");
    m_FontSize = settings.Int("fontSize", 32);
    m_Style.alignment = ReadChoice(settings, "alignment", TextAnchor::UpperLeft,
                                   {{"upperLeft", TextAnchor::UpperLeft},
                                    {"upperCenter", TextAnchor::UpperCenter},
                                    {"upperRight", TextAnchor::UpperRight},
                                    {"middleLeft", TextAnchor::MiddleLeft},
                                    {"middleCenter", TextAnchor::MiddleCenter},
                                    {"middleRight", TextAnchor::MiddleRight},
                                    {"lowerLeft", TextAnchor::LowerLeft},
                                    {"lowerCenter", TextAnchor::LowerCenter},
                                    {"lowerRight", TextAnchor::LowerRight}});
    m_Style.wrap = settings.Bool("wrap", true);
    m_Style.truncate =
        ReadChoice(settings, "verticalOverflow", false, {{"overflow", false}, {"truncate", true}});
    m_BestFit = settings.Bool("bestFit", false);
    m_MinSize = settings.Int("minSize", 10);
    m_MaxSize = settings.Int("maxSize", 40);
    m_Rich = settings.Bool("richText", true);
    m_Style.lineSpacing = settings.Float("lineSpacing", 1.0f);
    if (m_FontSize < 1 || m_FontSize > kMaxFontSize || m_MinSize < 1 || m_MaxSize < m_MinSize ||
        m_MaxSize > kMaxFontSize) {
        settings.Fail("font sizes must be 1 to 400, with \"minSize\" at most \"maxSize\"");
    }
    if (m_Style.lineSpacing <= 0.0f) {
        settings.Fail("\"lineSpacing\" must be above 0");
    }
    // Gives ShownFontSize a sensible answer before the first layout, which replaces it with the
    // size really used.
    m_ShownSize = m_FontSize;
    m_CharsDirty = true;
    m_Dirty = true;
}

void Text::SetText(std::string_view text) {
    if (text == m_Text) {
        return;
    }
    // Keeps the buffer, so that a number that changes every second allocates nothing.
    m_Text.assign(text);
    // Two flags, because parsing depends only on the string and the rich-text switch. Changes of
    // font, size or alignment set just m_Dirty, so they lay out again from the characters already
    // parsed.
    m_CharsDirty = true;
    Changed();
}

std::string Text::VisibleText() const {
    return m_Rich ? StripRichText(m_Text) : m_Text;
}

void Text::SetFont(std::string name) {
    if (name != m_Font) {
        m_Font = std::move(name);
        Changed();
    }
}

void Text::SetFontSize(int size) {
    size = std::clamp(size, 1, kMaxFontSize);
    if (size != m_FontSize) {
        m_FontSize = size;
        Changed();
    }
}

void Text::SetAlignment(TextAnchor alignment) {
    m_Style.alignment = alignment;
    Changed();
}

void Text::SetWrap(bool wrap) {
    m_Style.wrap = wrap;
    Changed();
}

void Text::SetTruncate(bool truncate) {
    m_Style.truncate = truncate;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    // Zero, negative and NaN spacings are ignored and the previous one stays.
    if (spacing > 0.0f) {
        m_Style.lineSpacing = spacing;
        Changed();
    }
}

void Text::SetRichText(bool rich) {
    if (rich != m_Rich) {
        m_Rich = rich;
        m_CharsDirty = true;
        Changed();
    }
}

void Text::SetBestFit(bool bestFit) {
    m_BestFit = bestFit;
    Changed();
}

void Text::SetBestFitSizes(int minSize, int maxSize) {
    // The minimum is settled first because it is the lower bound for the maximum. A call with 50
    // and 20 gives 50 and 50, and one with 500 and 20 gives 400 and 400.
    m_MinSize = std::clamp(minSize, 1, kMaxFontSize);
    m_MaxSize = std::clamp(maxSize, m_MinSize, kMaxFontSize);
    Changed();
}

// Called from both Prepare and PreferredSize, whichever comes first. Clearing m_CharsDirty here
// leaves m_Dirty set, so measuring a changed text does not make Prepare skip its layout.
void Text::Parse() {
    if (m_CharsDirty) {
        ParseRichText(m_Text, m_Rich, m_Chars);
        m_CharsDirty = false;
    }
}

// Completes a copy of m_Style with the face and size, which are kept outside it. The font name is
// looked up here each time, so the face index always belongs to the cache passed in.
TextStyle Text::StyleFor(GlyphCache& glyphs) const {
    TextStyle style = m_Style;
    style.face = glyphs.Fonts().FaceIndex(m_Font);
    style.fontSize = m_FontSize;
    return style;
}

void Text::Prepare(LayoutContext& context) {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr || !context.glyphs || context.text == nullptr) {
        return;
    }
    // The same cache every frame: no reference counting for it.
    if (m_Glyphs.owner_before(context.glyphs) || context.glyphs.owner_before(m_Glyphs)) {
        m_Glyphs = context.glyphs;
    }
    // Stored before the early return below, so that PreferredWidth and PreferredHeight measure at
    // the current scale even when nothing is laid out again.
    m_Scale = context.scale;
    const RectTransform::Rect& box = rect->GetRect();
    // Only the rectangle's size matters, not its place: glyphs are stored relative to its
    // upper-left corner, so a text that merely moves keeps its block. A different cache does force
    // a layout, because the placed glyphs carry that cache's pages and texture coordinates.
    if (!m_Dirty && box.width == m_LaidWidth && box.height == m_LaidHeight && context.scale == m_LaidScale &&
        context.glyphs->Id() == m_LaidCache) {
        return;
    }
    Parse();
    TextStyle style = StyleFor(*context.glyphs);
    if (m_BestFit) {
        // Replaces the size only in the local style. m_FontSize keeps the requested size, which
        // applies again when best fit is turned off.
        style.fontSize =
            context.text->BestFit(m_Chars, style, box.width, box.height, context.scale, m_MinSize, m_MaxSize);
    }
    m_ShownSize = style.fontSize;
    context.text->Place(m_Chars, style, box.width, box.height, context.scale, m_Block);
    m_InkLeft = m_InkTop = m_InkRight = m_InkBottom = 0.0f;
    // Starts the extent at the first glyph rather than at 0, which would otherwise stretch the box
    // to the rectangle's corner even when the ink lies far from it, as with centred text.
    if (!m_Block.glyphs.empty()) {
        const PlacedGlyph& first = m_Block.glyphs.front();
        m_InkLeft = first.x;
        m_InkTop = first.y;
        m_InkRight = first.x + first.width;
        m_InkBottom = first.y + first.height;
    }
    for (const PlacedGlyph& glyph : m_Block.glyphs) {
        m_InkLeft = std::min(m_InkLeft, glyph.x);
        m_InkTop = std::min(m_InkTop, glyph.y);
        m_InkRight = std::max(m_InkRight, glyph.x + glyph.width);
        m_InkBottom = std::max(m_InkBottom, glyph.y + glyph.height);
    }
    m_Dirty = false;
    m_LaidWidth = box.width;
    m_LaidHeight = box.height;
    m_LaidScale = context.scale;
    m_LaidCache = context.glyphs->Id();
}

void Text::Populate(DrawContext& context, const RectTransform::Rect& rect) const {
    const Color base = DrawColor();
    const SDL_Color plain = context.Tint(base);
    const float top = rect.y + rect.height;
    for (const PlacedGlyph& glyph : m_Block.glyphs) {
        SDL_Color color = plain;
        if (glyph.tinted) {
            const Color tint = Color::FromRgba(glyph.rgba);
            // A rich-text colour replaces the base colour but is still multiplied by the base
            // alpha, so fading the whole text fades its coloured parts too.
            color = context.Tint({tint.r, tint.g, tint.b, tint.a * base.a});
        }
        // Glyphs count y downward from the top, the rectangle upward from its bottom. With rect.y
        // = 10 and height 100, top is 110; a glyph at y = 20 of height 16 spans 74 to 90.
        context.TintedRect(glyph.page, rect.x + glyph.x, top - glyph.y - glyph.height,
                           rect.x + glyph.x + glyph.width, top - glyph.y, glyph.u0, glyph.v0, glyph.u1,
                           glyph.v1, color);
    }
}

RectTransform::Rect Text::DrawnBounds(const RectTransform::Rect& rect) const {
    // Without glyphs the ink fields are all 0 and say nothing about extent, so the rectangle
    // itself is the answer.
    if (m_Block.glyphs.empty()) {
        return rect;
    }
    const float top = rect.y + rect.height;
    const float left = std::min(rect.x, rect.x + m_InkLeft);
    const float right = std::max(rect.x + rect.width, rect.x + m_InkRight);
    // The result covers the rectangle and the ink together. For a rectangle at y = 0 of height 40
    // with ink down to 64, bottom is 40 - 64 = -24 and the returned height is 64.
    const float bottom = std::min(rect.y, top - m_InkBottom);
    const float upper = std::max(top, top - m_InkTop);
    return {left, bottom, right - left, upper - bottom};
}

bool Text::PreferredSize(LayoutContext& context, float width, Vector2& out) {
    if (!context.glyphs || context.text == nullptr) {
        return false;
    }
    Parse();
    TextStyle style = StyleFor(*context.glyphs);
    float unwrapped = 0.0f;
    float height = 0.0f;
    // Two measurements, as the width must ignore wrapping while the height depends on it. Both use
    // m_FontSize, not the size best fit chose.
    TextStyle single = style;
    single.wrap = false;
    context.text->Measure(m_Chars, single, 0.0f, context.scale, unwrapped, height);
    float wrappedWidth = 0.0f;
    // Overwrites the single-line height from the first call; wrappedWidth is needed only to
    // receive a result.
    context.text->Measure(m_Chars, style, width, context.scale, wrappedWidth, height);
    out = {unwrapped, height};
    return true;
}

float Text::PreferredWidth() {
    // Fails before the first Prepare and after the cache has been destroyed, since the text holds
    // it only weakly. The locked pointer keeps the cache alive while the temporary layout refers
    // to it.
    auto glyphs = m_Glyphs.lock();
    if (!glyphs) {
        return 0.0f;
    }
    TextLayout layout(*glyphs);
    LayoutContext context{glyphs, &layout, nullptr, m_Scale};
    Vector2 size;
    const RectTransform* rect = GetGameObject().GetRectTransform();
    PreferredSize(context, rect != nullptr ? rect->GetRect().width : 0.0f, size);
    return size.x;
}

float Text::PreferredHeight() {
    auto glyphs = m_Glyphs.lock();
    if (!glyphs) {
        return 0.0f;
    }
    TextLayout layout(*glyphs);
    LayoutContext context{glyphs, &layout, nullptr, m_Scale};
    Vector2 size;
    const RectTransform* rect = GetGameObject().GetRectTransform();
    PreferredSize(context, rect != nullptr ? rect->GetRect().width : 0.0f, size);
    return size.y;
}

} // namespace brumbix::host
