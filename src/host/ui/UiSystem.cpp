/*
 * Joins layout, input and drawing for one world's widgets. Events, raycasts and draw lists first
 * go through EnsureLayout, so they work on rectangles that match the present screen size, while
 * EndFrame lays out without asking. Drawing fills m_DrawList and puts it between the underlay and
 * the overlay, in a window and in a screenshot alike.
 */
#include "host/ui/UiSystem.h"

#include "host/SystemInfo.h"
#include "host/render/FontLibrary.h"
#include "host/render/GlyphCache.h"
#include "host/render/Screenshot.h"
#include "host/render/SdlDrawBackend.h"
#include "host/render/TextLayout.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/SpriteSource.h"
#include "host/ui/UiOverlay.h"

#include <SDL.h>

namespace brumbix::host {

// Members are built in the order the class declares them, which must keep fonts before glyphs and
// glyphs before text, since each is made from the one before.
UiSystem::UiSystem(World& world, SystemInfo& system)
    : m_World(world), m_System(system), m_Fonts(std::make_unique<FontLibrary>()),
      m_Glyphs(std::make_shared<GlyphCache>(*m_Fonts)), m_Text(std::make_unique<TextLayout>(*m_Glyphs)),
      m_Layout(world), m_Input(*this) {
    m_Context.glyphs = m_Glyphs;
    m_Context.text = m_Text.get();
}

// Defaulted here, where the types the header only declares are complete, as the unique_ptr members
// need to delete them.
UiSystem::~UiSystem() = default;

int UiSystem::ScreenWidth() const {
    return m_System.ScreenWidth();
}

int UiSystem::ScreenHeight() const {
    return m_System.ScreenHeight();
}

void UiSystem::SetSprites(std::unique_ptr<SpriteSource> sprites) {
    m_Sprites = std::move(sprites);
}

void UiSystem::Layout() {
    // Taken afresh for every layout, because SetSprites may have replaced the source; null while
    // none is set.
    m_Context.sprites = m_Sprites.get();
    m_Layout.Run(ScreenWidth(), ScreenHeight(), m_Context);
}

void UiSystem::EnsureLayout() {
    // A new screen size alone is enough, even when the layout still counts as current: turning
    // 1280x720 into 720x1280 lays out again.
    if (!m_Layout.IsCurrent() || m_Layout.ScreenWidth() != ScreenWidth() ||
        m_Layout.ScreenHeight() != ScreenHeight()) {
        Layout();
    }
}

void UiSystem::EndFrame() {
    Layout();
    m_Input.EndFrame();
}

GameObject* UiSystem::Raycast(Vector2 screenPoint) {
    EnsureLayout();
    return m_Layout.Raycast(screenPoint);
}

// On false, `out` keeps its old value. The middle is found in the object's own space, then
// transformed: x = -50 with width 100 gives a local x of 0.
bool UiSystem::ScreenCentre(const GameObject& object, Vector2& out) {
    EnsureLayout();
    const RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr || !object.ActiveInHierarchy()) {
        return false;
    }
    const RectTransform::Rect& r = rect->GetRect();
    const Vector3 centre =
        object.GetTransform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
    out = {centre.x, centre.y};
    return true;
}

void UiSystem::HandleEvent(const SDL_Event& event) {
    // Each event kind keeps its window id in its own union member, so it must be read by type.
    // Other kinds leave 0, which means the whole screen.
    Uint32 windowId = 0;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        windowId = event.button.windowID;
        break;
    case SDL_MOUSEMOTION:
        windowId = event.motion.windowID;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        windowId = event.tfinger.windowID;
        break;
    default:
        break;
    }
    // Without a window (events made by hand), the window is the screen.
    Letterbox box = Letterbox::Whole(ScreenWidth(), ScreenHeight());
    if (SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr) {
        box = Letterbox::Of(*window);
    }
    // Must come before the dispatcher sees the event, which may ask this object what lies under
    // the pointer.
    EnsureLayout();
    m_Input.HandleEvent(event, box);
}

const DrawList& UiSystem::BuildDrawList() {
    EnsureLayout();
    m_Layout.Draw(m_DrawList);
    return m_DrawList;
}

void UiSystem::Render(SDL_Renderer& renderer) {
    BuildDrawList();
    if (m_Underlay) {
        // The screen may be a letterbox inside the window: the renderer's viewport.
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&renderer, &viewport);
        m_Underlay(renderer, viewport.w, viewport.h);
    }
    // A backend belongs to the renderer it was made with, so it is kept from frame to frame and
    // made anew only for another renderer.
    if (m_BackendRenderer != &renderer) {
        m_Backend = std::make_unique<SdlDrawBackend>(renderer);
        m_BackendRenderer = &renderer;
    }
    m_Backend->Draw(m_DrawList);
    if (m_Overlay != nullptr) {
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&renderer, &viewport);
        m_Overlay->DrawOverlay(renderer, viewport.w, viewport.h, true);
    }
}

// The overlay is not owned: it must outlive its use here or be taken away with null. Drawing and
// input are told together so that both have the same one.
void UiSystem::SetOverlay(UiOverlay* overlay) {
    m_Overlay = overlay;
    m_Input.SetOverlay(overlay);
}

Result<void> UiSystem::SaveScreenshot(const std::filesystem::path& file) {
    if (m_Capture) {
        return m_Capture(file);
    }
    return DrawScreenshot(file);
}

Result<void> UiSystem::DrawScreenshot(const std::filesystem::path& file) {
    Underlay overlay;
    if (m_Overlay != nullptr) {
        overlay = [this](SDL_Renderer& renderer, int width, int height) {
            m_Overlay->DrawOverlay(renderer, width, height, false);
        };
    }
    // The `host::` is needed: without it the name would find the member SaveScreenshot. `overlay`
    // stays empty when none is set.
    return host::SaveScreenshot(BuildDrawList(), file, m_Underlay, overlay);
}

} // namespace brumbix::host
