#pragma once

#include "host/scene/Component.h"
#include "host/tween/Ease.h"
#include "host/ui/ObjectPath.h"
#include "ui/main/widget/scroll/RecyclingLayout.h"

#include <functional>
#include <memory>
#include <vector>

namespace brumbix {

class IReference;

namespace host {
class GameObject;
class ScrollRect;
class Transform;
} // namespace host

// Where a jump puts its cell in the viewport.
enum class Alignment : int { Upper = 0, Middle = 1, Lower = 2 };

// A window's logic for one cell of the list.
class ICustomScrollRectCell {
public:
    virtual ~ICustomScrollRectCell() = default;
    virtual void UpdateContent(IReference* data) = 0;
    // normalized: the cell's head from the viewport's head as a fraction of the viewport; local: the
    // cell's place in the content.
    virtual void UpdatePosition(host::Transform& cell, float normalized, float local) = 0;
};

class CustomScrollRectCell;

// What the list shares with its cells.
struct CustomScrollRectContext {
    int SelectedIndex = -1;
    std::function<void(int index)> OnCellClicked;
    std::function<ICustomScrollRectCell*(CustomScrollRectCell& cell)> InitCustomFunc;

    ICustomScrollRectCell* InitCustom(CustomScrollRectCell& cell) const {
        return InitCustomFunc ? InitCustomFunc(cell) : nullptr;
    }
};

// One live cell: an object made from the cell template, the record index it shows and the window's
// logic attached to it when it was made.
class CustomScrollRectCell {
public:
    CustomScrollRectCell(host::GameObject& object, CustomScrollRectContext& context)
        : m_Object(&object), m_Context(&context) {}

    void Initialize();
    void UpdateContent(IReference* data);
    void UpdatePosition(float normalized, float local);

    host::GameObject& Object() const { return *m_Object; }
    int Index() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    CustomScrollRectContext& Context() const { return *m_Context; }

    ICustomScrollRectCell* custom = nullptr;

private:
    host::GameObject* m_Object;
    CustomScrollRectContext* m_Context;
    int m_Index = -1;
};

// A vertical list over the scroll rect on its object that keeps only the cells in view (and a few
// spare ones) alive, each made once from the cell template and filled again with the record its place
// shows as the list scrolls. The records are pooled objects that the caller keeps.
//
// Template settings: "cellSize" (100, the cell's height), "cellPrefab" (path of the hidden cell template),
// "spacing" (0), "paddingTop" (0), "paddingBottom" (0), "spareCells" (1, kept beyond each edge).
class CustomScrollView final : public host::CopyableComponent<CustomScrollView> {
public:
    CustomScrollView() = default;
    CustomScrollView(const CustomScrollView& other);

    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override;

    static float GetAlignment(Alignment alignment);

    float CellSize() const { return cellSize; }
    void SetCellSize(float size);
    host::GameObject* CellPrefab() const;
    int DataCount() const { return static_cast<int>(m_Items.size()); }
    float PaddingTop() const { return m_Layout.paddingHead; }
    void SetPaddingTop(float value);
    float PaddingBottom() const { return m_Layout.paddingTail; }
    void SetPaddingBottom(float value);
    float Spacing() const { return m_Layout.spacing; }
    void SetSpacing(float value);

    void OnCellInit(std::function<ICustomScrollRectCell*(CustomScrollRectCell&)> init);
    void OnCellClicked(std::function<void(int index)> clicked);
    void UpdateData(std::vector<IReference*> items);

    void ScrollTo(int index, float duration, host::Ease ease, Alignment alignment);
    void JumpTo(int index, Alignment alignment);
    void ForceJumpTo(int index, Alignment alignment);
    void UpdateSelection(int index);

    // The content's offset from the viewport's head.
    float ScrollPosition() const;
    const CustomScrollRectContext& Context() const { return m_Context; }
    // The live cells, showing or parked.
    const std::vector<std::unique_ptr<CustomScrollRectCell>>& Cells() const { return m_Cells; }
    // Lays the cells out for the scroll position now; each frame does it too.
    void Refresh();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    host::ScrollRect* Scroller() const;
    void SetScrollPosition(float offset);
    void Relayout();
    CustomScrollRectCell* MakeCell();

    float cellSize = 100.0f;
    host::ObjectRef cellPrefab;
    RecyclingLayout m_Layout;
    CustomScrollRectContext m_Context;
    std::vector<IReference*> m_Items;
    std::vector<std::unique_ptr<CustomScrollRectCell>> m_Cells;
    // Every cell shows its record again on the next layout.
    bool m_ContentDirty = true;

    struct Scroll {
        bool running = false;
        float from = 0.0f;
        float to = 0.0f;
        float elapsed = 0.0f;
        float duration = 0.0f;
        host::Ease ease = host::Ease::Linear;
    } m_Scroll;
};

} // namespace brumbix
