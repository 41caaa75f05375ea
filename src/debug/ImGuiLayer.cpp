/*
 * Wraps one GUI library context and paints its output through SDL. Widgets go between BeginFrame
 * and EndFrame, and Draw can then repeat the finished frame on a renderer until the next one
 * begins. Layout is done in GUI units, and m_Scale, fixed in BeginFrame, turns them back into
 * pixels when drawing. The context is switched explicitly because the library works on a global
 * current one.
 */
#include "debug/ImGuiLayer.h"

#include <SDL.h>
#include <filesystem>
#include <imgui.h>

namespace brumbix {
namespace {

constexpr float kFontSize = 18.0f;
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Most of the game's log lines are Chinese: its common characters are merged into both fonts.
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

ImFont* AddFont(ImGuiIO& io, const char* file) {
    std::error_code error;
    ImFont* font =
        std::filesystem::exists(file, error) ? io.Fonts->AddFontFromFileTTF(file, kFontSize) : nullptr;
    // A missing font file falls back to the built-in font, so the result can be used either way.
    if (font == nullptr) {
        font = io.Fonts->AddFontDefault();
    }
    if (std::filesystem::exists(kChineseFont, error)) {
        ImFontConfig merge;
        // Merging adds glyphs to the font added last, so this has to follow directly after the
        // base font.
        merge.MergeMode = true;
        io.Fonts->AddFontFromFileTTF(kChineseFont, kFontSize, &merge,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
    return font;
}

SDL_Texture* MakeFontTexture(SDL_Renderer& renderer) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    // The atlas has four bytes a pixel, so a row is width * 4 bytes.
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void DrawData(const ImDrawData& data, SDL_Renderer& renderer, SDL_Texture* font, float scale) {
    // The renderer's clip is saved here and put back at the end, so drawing the overlay does not
    // disturb what is drawn after it.
    SDL_Rect oldClip{};
    const SDL_bool clipped = SDL_RenderIsClipEnabled(&renderer);
    SDL_RenderGetClipRect(&renderer, &oldClip);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback != nullptr) {
                continue;
            }
            // ClipRect holds two corners, not a size. At scale 2, corners (10, 20) and (110, 60)
            // give x 20, y 40, width 200 and height 80.
            const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x * scale),
                                static_cast<int>(cmd.ClipRect.y * scale),
                                static_cast<int>((cmd.ClipRect.z - cmd.ClipRect.x) * scale),
                                static_cast<int>((cmd.ClipRect.w - cmd.ClipRect.y) * scale)};
            if (clip.w <= 0 || clip.h <= 0) {
                continue;
            }
            SDL_RenderSetClipRect(&renderer, &clip);
            // Positions scaled by hand: SDL's own render scale would also scale the clip.
            static thread_local ImVector<float> xy;
            xy.resize(static_cast<int>(cmd.ElemCount) > 0 ? list->VtxBuffer.Size * 2 : 0);
            for (int v = 0; v < list->VtxBuffer.Size; ++v) {
                xy[v * 2] = vertices[v].pos.x * scale;
                xy[v * 2 + 1] = vertices[v].pos.y * scale;
            }
            // Position, colour and texture coordinates are read with separate strides: positions
            // from the scaled copy, the others straight out of the library's vertices. Indices
            // count from the list's first vertex, as the constructor does not announce support for
            // vertex offsets.
            SDL_RenderGeometryRaw(
                &renderer, cmd.TextureId != nullptr ? font : nullptr, xy.Data,
                static_cast<int>(sizeof(float) * 2), reinterpret_cast<const SDL_Color*>(&vertices->col),
                sizeof(ImDrawVert), &vertices->uv.x, sizeof(ImDrawVert), list->VtxBuffer.Size,
                list->IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    SDL_RenderSetClipRect(&renderer, clipped == SDL_TRUE ? &oldClip : nullptr);
}

} // namespace

ImGuiLayer::ImGuiLayer() {
    // The context current before is restored at the end, so creating a layer does not redirect
    // another user of the library.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    m_Context = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = ImGui::GetIO();
    // The geometry lives in the preferences store, not in a file of the library's.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    AddFont(io, kRegularFont);
    m_Bold = AddFont(io, kBoldFont);
    io.Fonts->Build();
    // Any non-null id marks the font atlas; the renderer picks the texture of its own.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
    ImGui::StyleColorsDark();
    ImGui::SetCurrentContext(previous);
}

ImGuiLayer::~ImGuiLayer() {
    // The renderer of the cached texture must still exist here, because SDL frees a renderer's
    // textures along with it.
    if (m_Texture != nullptr) {
        SDL_DestroyTexture(m_Texture);
    }
    ImGui::DestroyContext(m_Context);
}

void ImGuiLayer::MakeCurrent() const {
    ImGui::SetCurrentContext(m_Context);
}

void ImGuiLayer::BeginFrame(int screenWidth, int screenHeight, float scale, float deltaTime, float pointerX,
                            float pointerY, bool pressed) {
    MakeCurrent();
    // Kept for Draw, so a frame is painted at the scale it was laid out with. A screen 1920 pixels
    // wide at scale 2 is 960 units.
    m_Scale = scale > 0.0f ? scale : 1.0f;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(std::max(1, screenWidth)) / m_Scale,
                            static_cast<float>(std::max(1, screenHeight)) / m_Scale);
    // The library requires a positive time step, so a frame with no elapsed time counts as a
    // sixtieth of a second.
    io.DeltaTime = deltaTime > 0.0f ? deltaTime : 1.0f / 60.0f;
    io.MousePos = ImVec2(pointerX / m_Scale, pointerY / m_Scale);
    io.MouseDown[0] = pressed;
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    MakeCurrent();
    // Completes the draw data, which stays valid until the next NewFrame; m_HasFrame keeps Draw
    // from asking for it before the first one.
    ImGui::Render();
    m_HasFrame = true;
}

SDL_Texture* ImGuiLayer::FontTexture(SDL_Renderer& renderer) const {
    // The texture belongs to one renderer, so it is rebuilt when another is passed. A failed
    // creation is cached as null and not tried again for the same renderer.
    if (m_TextureRenderer != &renderer) {
        if (m_Texture != nullptr) {
            SDL_DestroyTexture(m_Texture);
        }
        m_Texture = MakeFontTexture(renderer);
        m_TextureRenderer = &renderer;
    }
    return m_Texture;
}

void ImGuiLayer::Draw(SDL_Renderer& renderer, bool lasting) const {
    if (!m_HasFrame) {
        return;
    }
    MakeCurrent();
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr || !data->Valid) {
        return;
    }
    // A renderer that is not lasting gets a texture for this call alone, leaving the cached one
    // and its renderer untouched.
    if (!lasting) {
        SDL_Texture* texture = MakeFontTexture(renderer);
        DrawData(*data, renderer, texture, m_Scale);
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        return;
    }
    DrawData(*data, renderer, FontTexture(renderer), m_Scale);
}

void ImGuiLayer::ColoredText(DebugColor color, std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(color.r, color.g, color.b, color.a));
    // The end pointer is needed because a string_view need not be null-terminated. Unformatted
    // output also keeps a % in a log line from being read as a format.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void ImGuiLayer::RichText(std::string_view markup) const {
    const std::vector<RichSpan> spans = ParseRichText(markup);
    bool first = true;
    for (const RichSpan& span : spans) {
        if (!first) {
            // Zero spacing joins the spans into one line, without a gap where the look changes.
            ImGui::SameLine(0.0f, 0.0f);
        }
        first = false;
        if (span.bold && m_Bold != nullptr) {
            ImGui::PushFont(m_Bold);
        }
        if (span.colored) {
            ColoredText(span.color, span.text);
        } else {
            ImGui::TextUnformatted(span.text.data(), span.text.data() + span.text.size());
        }
        if (span.bold && m_Bold != nullptr) {
            ImGui::PopFont();
        }
    }
    if (spans.empty()) {
        // An empty text still takes up a line, so an empty entry keeps its height.
        ImGui::TextUnformatted("");
    }
}

} // namespace brumbix
