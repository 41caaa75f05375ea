#pragma once

#include "host/render/RichText.h"
#include "host/render/TextLayout.h"
#include "host/ui/Graphic.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

class GlyphCache;

// A text in its rectangle: UTF-8 (Latin and CJK), a face and size, colour, alignment, line wrapping,
// best fit (the largest size from minSize to maxSize at which it fits), and, with rich text on,
// "<color=#RRGGBB>...</color>" colouring (see ParseRichText). Laid out again only when something about
// it changes.
//
// Template settings: "text" (""), "font" ("Default"; also "Latin"), "fontSize" (32), "color",
// "alignment" ("upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight",
// "lowerLeft", "lowerCenter", "lowerRight"; "upperLeft"), "wrap" (true), "verticalOverflow"
// ("overflow" or "truncate": drop the lines that do not fit; "overflow"), "bestFit" (false),
// "minSize" (10), "maxSize" (40), "richText" (true), "lineSpacing" (1), "raycastTarget".
class Text final : public CopyableComponent<Text, Graphic> {
public:
    void ReadSettings(ComponentSettings& settings) override;

    const std::string& GetText() const { return m_Text; }
    // Does nothing when the text is the same.
    void SetText(std::string_view text);
    // What a reader sees: the text without its rich tags.
    std::string VisibleText() const;

    const std::string& Font() const { return m_Font; }
    void SetFont(std::string name);
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return m_Style.alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return m_Style.wrap; }
    void SetWrap(bool wrap);
    bool Truncate() const { return m_Style.truncate; }
    void SetTruncate(bool truncate);
    float LineSpacing() const { return m_Style.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return m_Rich; }
    void SetRichText(bool rich);
    bool BestFit() const { return m_BestFit; }
    void SetBestFit(bool bestFit);
    int MinSize() const { return m_MinSize; }
    int MaxSize() const { return m_MaxSize; }
    void SetBestFitSizes(int minSize, int maxSize);

    // The size the text is drawn at: the font size, or the one best fit chose.
    int ShownFontSize() const { return m_ShownSize; }
    // The text's size at its font size without wrapping (width), and wrapped to the rectangle's width
    // (height), in canvas units; 0 until the text has been laid out once.
    float PreferredWidth();
    float PreferredHeight();
    // Lines drawn at the last layout.
    int LineCount() const { return m_Block.lineCount; }
    // What the last layout placed, glyph by glyph (each trimmed to its ink).
    const TextBlock& Block() const { return m_Block; }

    void Prepare(LayoutContext& context) override;
    void Populate(DrawContext& context, const RectTransform::Rect& rect) const override;
    // Lines may run past the rectangle.
    RectTransform::Rect DrawnBounds(const RectTransform::Rect& rect) const override;
    bool PreferredSize(LayoutContext& context, float width, Vector2& out) override;

private:
    void Changed() { m_Dirty = true; }
    void Parse();
    TextStyle StyleFor(GlyphCache& glyphs) const;

    std::string m_Text;
    std::string m_Font = "Default";
    int m_FontSize = 32;
    TextStyle m_Style;
    bool m_Rich = true;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;

    // What the last layout made, and what it was made for.
    std::vector<StyledChar> m_Chars;
    bool m_CharsDirty = true;
    TextBlock m_Block;
    // The glyphs' extent, from the rectangle's upper-left corner (x right, y down), as Populate puts them.
    float m_InkLeft = 0.0f;
    float m_InkTop = 0.0f;
    float m_InkRight = 0.0f;
    float m_InkBottom = 0.0f;
    bool m_Dirty = true;
    float m_LaidWidth = -1.0f;
    float m_LaidHeight = -1.0f;
    float m_LaidScale = 0.0f;
    std::uint64_t m_LaidCache = 0;
    int m_ShownSize = 32;
    std::weak_ptr<GlyphCache> m_Glyphs;
    float m_Scale = 1.0f;
};

} // namespace brumbix::host
