#pragma once

#include "debug/DebugText.h"

#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;
struct ImGuiContext;
struct ImFont;
struct ImDrawData;

namespace brumbix {

// The overlay's own Dear ImGui context: its fonts (regular and bold, 18 px), one frame at a time from
// the pointer state it is given, and the frame drawn with any SDL renderer (the window's, or the
// software one of a screenshot). Positions are in GUI units: screen pixels divided by the scale.
class ImGuiLayer {
public:
    ImGuiLayer();
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Makes this layer's context the current one for the calls that follow.
    void MakeCurrent() const;
    // Starts a frame on a screen of that size in pixels, with the pointer at (x, y) pixels from the
    // top-left corner, pressed or not.
    void BeginFrame(int screenWidth, int screenHeight, float scale, float deltaTime, float pointerX,
                    float pointerY, bool pressed);
    void EndFrame();
    // Draws the last frame; nothing before the first. A renderer that does not last (a screenshot's)
    // gets a font texture for this draw only.
    void Draw(SDL_Renderer& renderer, bool lasting) const;

    ImFont* BoldFont() const { return m_Bold; }
    float Scale() const { return m_Scale; }

    // Draws markup (see ParseRichText) on the current line, as text only.
    void RichText(std::string_view markup) const;
    // A plain text in one colour; never read as a format.
    static void ColoredText(DebugColor color, std::string_view text);

private:
    SDL_Texture* FontTexture(SDL_Renderer& renderer) const;

    ImGuiContext* m_Context = nullptr;
    ImFont* m_Bold = nullptr;
    float m_Scale = 1.0f;
    bool m_HasFrame = false;
    // The font atlas as a texture of the window's renderer; other renderers make theirs per draw.
    mutable SDL_Renderer* m_TextureRenderer = nullptr;
    mutable SDL_Texture* m_Texture = nullptr;
};

} // namespace brumbix
