#pragma once

#include "host/render/DrawList.h"
#include "host/render/Screenshot.h"
#include "host/ui/InputDispatcher.h"
#include "host/ui/LayoutContext.h"
#include "host/ui/UiLayout.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;

namespace brumbix::host {

class FontLibrary;
class GlyphCache;
class SdlDrawBackend;
class SpriteSource;
class SystemInfo;
class TextLayout;
class World;

// The widgets of one world on one screen: their layout, their input, and their drawing. The frame loop
// gives it the window's events (HandleEvent), calls EndFrame after the frame's end-of-frame step (the
// layout and the touches' ageing), and Render when it draws. Headless, everything but the drawing runs
// the same; a screenshot draws the current state with the software renderer.
class UiOverlay;

class UiSystem final : public PointerRaycaster {
public:
    UiSystem(World& world, SystemInfo& system);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void HandleEvent(const SDL_Event& event);
    // Lays out (when anything may have changed: every frame), then ages the touches.
    void EndFrame();
    // Draws the underlay, then the widgets, with the window's renderer.
    void Render(SDL_Renderer& renderer);
    // What lies under the widgets, on screen and in screenshots alike.
    void SetUnderlay(Underlay underlay) { m_Underlay = std::move(underlay); }
    // What lies over them and hears the pointer first, on screen and in screenshots; none by default.
    void SetOverlay(UiOverlay* overlay);
    UiOverlay* Overlay() const { return m_Overlay; }
    // Writes the current state of the screen as a PNG. With a capture set (the window's), that writes it;
    // else it is drawn with the software renderer (DrawScreenshot).
    [[nodiscard]] Result<void> SaveScreenshot(const std::filesystem::path& file);
    [[nodiscard]] Result<void> DrawScreenshot(const std::filesystem::path& file);
    using Capture = std::function<Result<void>(const std::filesystem::path& file)>;
    void SetCapture(Capture capture) { m_Capture = std::move(capture); }

    // Lays out now for the screen's present size.
    void Layout();
    // Lays out when what the last layout found no longer holds.
    void EnsureLayout();
    // The top widget under a screen point (pixels from the lower-left corner).
    GameObject* Raycast(Vector2 screenPoint);
    GameObject* RaycastAt(Vector2 screenPoint) override { return Raycast(screenPoint); }
    // The centre of an object's rectangle on screen; false when it has none or is not laid out.
    bool ScreenCentre(const GameObject& object, Vector2& out);

    InputDispatcher& Input() { return m_Input; }
    UiLayout& Layouter() { return m_Layout; }
    const DrawList& LastDrawList() const { return m_DrawList; }
    // Builds the draw list of the current state.
    const DrawList& BuildDrawList();

    // Where sprites and images come from; none until set (images without one fill with their colour).
    SpriteSource* Sprites() const { return m_Sprites.get(); }
    void SetSprites(std::unique_ptr<SpriteSource> sprites);
    FontLibrary& Fonts() { return *m_Fonts; }
    GlyphCache& Glyphs() { return *m_Glyphs; }

    int ScreenWidth() const;
    int ScreenHeight() const;
    // Screen pixels per canvas unit of the first root canvas, as of the last layout.
    float CanvasScale() const { return m_Layout.MainScale(); }

private:
    World& m_World;
    SystemInfo& m_System;
    std::unique_ptr<FontLibrary> m_Fonts;
    std::shared_ptr<GlyphCache> m_Glyphs;
    std::unique_ptr<TextLayout> m_Text;
    std::unique_ptr<SpriteSource> m_Sprites;
    Underlay m_Underlay;
    UiOverlay* m_Overlay = nullptr;
    Capture m_Capture;
    LayoutContext m_Context;
    UiLayout m_Layout;
    InputDispatcher m_Input;
    DrawList m_DrawList;
    SDL_Renderer* m_BackendRenderer = nullptr;
    std::unique_ptr<SdlDrawBackend> m_Backend;
};

} // namespace brumbix::host
