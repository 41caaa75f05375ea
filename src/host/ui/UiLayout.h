#pragma once

#include "host/scene/RectTransform.h"
#include "host/ui/Affine2D.h"
#include "host/ui/LayoutContext.h"
#include "host/ui/LayoutGroup.h"

#include <cstdint>
#include <vector>

namespace brumbix::host {

class MeshEffect;

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class DrawList;
class GameObject;
class Graphic;
class LayoutElement;
class World;

// A graphic as the last layout found it: where it is on screen and what it inherits.
struct UiGraphicEntry {
    Graphic* graphic = nullptr;
    MeshEffect* effect = nullptr; // changes what the graphic drew; none for most
    GameObject* object = nullptr;
    const RectTransform* rect = nullptr;
    Affine2D world;
    float alpha = 1.0f;
    int clip = -1;      // index into the clip rectangles, -1: none
    bool blocks = true; // the canvas groups above let ray casts find it
    // Where it draws on screen (pixels, y down), so that what lies outside the screen or its clip is left
    // out before the graphic is looked at; not kept for a graphic whose mesh an effect changes.
    bool bounded = false;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// An upright box on screen (y up) that cuts drawing and hits.
struct UiClip {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    bool Contains(Vector2 p) const { return p.x >= minX && p.x < maxX && p.y >= minY && p.y < maxY; }
    bool Empty() const { return maxX <= minX || maxY <= minY; }
};

// The layout pass over every canvas of a world. Each frame it computes every active rectangle (from
// anchors, pivot, anchored position and size, with layout groups and fitters first), writes the local
// positions and rectangles back, and lists the graphics in drawing order with their placement, alpha and
// clip. The list serves the draw list and ray casts until a UI piece becomes live or stops being live
// (UiEpoch). Inactive subtrees are skipped whole. Nothing is allocated once the buffers have grown.
class UiLayout final : public ChildSizer {
public:
    explicit UiLayout(World& world) : m_World(world) {}

    // Lays out for a screen of that size in pixels.
    void Run(int screenWidth, int screenHeight, LayoutContext& context);
    // True while what the last Run found still holds.
    bool IsCurrent() const;

    // The graphics in drawing order into the draw list (reset to the screen's size first).
    void Draw(DrawList& list) const;
    // The top graphic under a screen point (y up) that ray casts may find, and its object; null when
    // none. Uses the last Run: see IsCurrent.
    GameObject* Raycast(Vector2 screenPoint) const;

    int ScreenWidth() const { return m_ScreenWidth; }
    int ScreenHeight() const { return m_ScreenHeight; }
    // The scale of the first root canvas (screen pixels per canvas unit); 1 with none.
    float MainScale() const { return m_MainScale; }
    std::size_t GraphicCount() const { return m_Entries.size(); }
    std::size_t VisitedCount() const { return m_Visited; }
    const std::vector<UiGraphicEntry>& Entries() const { return m_Entries; }

    // ChildSizer
    void LayoutChildren(const GameObject& parent, std::vector<GameObject*>& out) override;
    Vector2 PreferredSize(GameObject& child, Vector2 parentSize) override;
    Vector2 CurrentSize(GameObject& child, Vector2 parentSize) override;

private:
    struct State {
        float alpha = 1.0f;
        bool blocks = true;
        int clip = -1;
        float scale = 1.0f;
    };
    struct Pending {
        GameObject* object;
        Canvas* canvas;
        RectTransform::Rect parentRect;
        Affine2D parentWorld;
        State state;
    };
    struct Batch {
        int order;
        int sequence;
        std::uint32_t begin;
        std::uint32_t end;
    };
    // What the layout pass cares about on one object, found in one look over its components.
    struct Roles {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        bool mask = false;
        LayoutGroup* layout = nullptr;
        ContentSizeFitter* fitter = nullptr;
        LayoutElement* element = nullptr;
        MeshEffect* effect = nullptr;
    };

    // Roles of the object visited at that place in the walk, kept while no UI piece changed.
    struct KnownRoles {
        const GameObject* object;
        const RectTransform* rect;
        Roles roles;
    };

    static Roles Scan(const GameObject& object);
    Roles RolesAt(std::size_t visit, const GameObject& object);
    void FindRoots(GameObject& object);
    void StartBatch(GameObject& object, Canvas& canvas, const RectTransform::Rect* parentRect,
                    const Affine2D& parentWorld, State state, bool root);
    void Visit(GameObject& object, const RectTransform::Rect& parentRect, const Affine2D& parentWorld,
               State state, bool placed, int depth);
    void Place(GameObject& object, RectTransform& rect, const RectTransform::Rect& parentRect);
    void Fit(GameObject& object, RectTransform& rect, const Roles& roles,
             const RectTransform::Rect& parentRect);

    World& m_World;
    LayoutContext* m_Context = nullptr;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
    float m_MainScale = 1.0f;
    bool m_HasRun = false;
    std::uint64_t m_Epoch = 0;
    std::size_t m_Visited = 0;
    int m_Sequence = 0;

    std::vector<UiGraphicEntry> m_Entries;
    std::vector<UiClip> m_Clips;
    std::vector<Batch> m_Batches;
    std::vector<int> m_Order;
    std::vector<Pending> m_Pending;
    std::vector<KnownRoles> m_Known;
    std::uint64_t m_KnownEpoch = 0;
};

} // namespace brumbix::host
