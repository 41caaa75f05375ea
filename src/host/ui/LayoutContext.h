#pragma once

#include <memory>

namespace brumbix::host {

class GlyphCache;
class SpriteSource;
class TextLayout;

// What the layout pass lends the widgets it lays out: glyphs for text, sprites by name, and the scale
// of the canvas in hand (screen pixels per canvas unit).
struct LayoutContext {
    std::shared_ptr<GlyphCache> glyphs;
    TextLayout* text = nullptr;
    SpriteSource* sprites = nullptr;
    float scale = 1.0f;
};

} // namespace brumbix::host
