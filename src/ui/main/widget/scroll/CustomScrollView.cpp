/*
 * Shows a long list with few objects by moving cells to whichever records are in view. Refresh is
 * the centre: it copies the current sizes into m_Layout, asks it for the visible range, parks
 * cells outside that range and hands them to records that came in, making new cells only when none
 * is parked. Data, layout and selection changes set m_ContentDirty and call Refresh, while
 * scrolling moves the content and calls it without the flag. Cells reach the click callback, the
 * selection and the init function through the shared m_Context.
 */
#include "ui/main/widget/scroll/CustomScrollView.h"

#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/UiSettings.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(CustomScrollView);

void CustomScrollRectCell::Initialize() {
    // The returned logic is kept as a plain pointer that the cell does not delete, so its owner
    // must keep it alive as long as the cell.
    custom = m_Context->InitCustom(*this);
    if (auto* button = m_Object->GetComponent<host::Button>()) {
        button->OnClick().Add([this] {
            // The index is read at the click, so a reused cell reports the record it shows now; a
            // parked cell has -1 and reports nothing. Capturing this holds because each cell lives
            // behind a unique_ptr and does not move when m_Cells grows.
            if (m_Context->OnCellClicked && m_Index >= 0) {
                m_Context->OnCellClicked(m_Index);
            }
        });
    }
}

void CustomScrollRectCell::UpdateContent(IReference* data) {
    if (custom != nullptr) {
        custom->UpdateContent(data);
    }
}

void CustomScrollRectCell::UpdatePosition(float normalized, float local) {
    if (host::RectTransform* rect = m_Object->GetRectTransform()) {
        // Heads are measured downwards from the content's top while anchored y grows upwards,
        // hence the sign: a head of 300 becomes y -300.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -local});
    }
    if (custom != nullptr) {
        custom->UpdatePosition(m_Object->GetTransform(), normalized, local);
    }
}

// Records, cells, callbacks, selection and a running scroll are left out: existing cells point at
// the original's context. The copy starts empty and needs its own OnCellInit and UpdateData.
CustomScrollView::CustomScrollView(const CustomScrollView& other)
    : CopyableComponent(other), cellSize(other.cellSize), cellPrefab(other.cellPrefab),
      m_Layout(other.m_Layout) {}

void CustomScrollView::ReadSettings(host::ComponentSettings& settings) {
    host::CheckKeys(settings,
                    {"cellSize", "cellPrefab", "spacing", "paddingTop", "paddingBottom", "spareCells"});
    cellSize = settings.Float("cellSize", 100.0f);
    cellPrefab.SetPath(settings.String("cellPrefab"));
    m_Layout.spacing = settings.Float("spacing", 0.0f);
    m_Layout.paddingHead = settings.Float("paddingTop", 0.0f);
    m_Layout.paddingTail = settings.Float("paddingBottom", 0.0f);
    // A negative count is raised to 0.
    m_Layout.spare = std::max(settings.Int("spareCells", 1), 0);
}

void CustomScrollView::OnCopied(const host::CopyMap& map) {
    cellPrefab.OnCopied(map);
}

float CustomScrollView::GetAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Upper:
        return 0.0f;
    case Alignment::Lower:
        return 1.0f;
    default:
        return 0.5f;
    }
}

host::GameObject* CustomScrollView::CellPrefab() const {
    return cellPrefab.Get(GetGameObject());
}

host::ScrollRect* CustomScrollView::Scroller() const {
    return GetGameObject().GetComponent<host::ScrollRect>();
}

void CustomScrollView::SetCellSize(float size) {
    cellSize = size;
    Relayout();
}

void CustomScrollView::SetPaddingTop(float value) {
    m_Layout.paddingHead = value;
    Relayout();
}

void CustomScrollView::SetPaddingBottom(float value) {
    m_Layout.paddingTail = value;
    Relayout();
}

void CustomScrollView::SetSpacing(float value) {
    m_Layout.spacing = value;
    Relayout();
}

// Has to be set before the first cells are made, since each cell calls it once in Initialize;
// later changes reach only cells made afterwards.
void CustomScrollView::OnCellInit(std::function<ICustomScrollRectCell*(CustomScrollRectCell&)> init) {
    m_Context.InitCustomFunc = std::move(init);
}

// Looked up at each click, so replacing it also affects cells that already exist.
void CustomScrollView::OnCellClicked(std::function<void(int index)> clicked) {
    m_Context.OnCellClicked = std::move(clicked);
}

// The records must stay alive until the next UpdateData replaces them, because scrolling reads
// them again whenever a cell is reused.
void CustomScrollView::UpdateData(std::vector<IReference*> items) {
    m_Items = std::move(items);
    m_ContentDirty = true;
    Refresh();
}

void CustomScrollView::Relayout() {
    m_ContentDirty = true;
    Refresh();
}

float CustomScrollView::ScrollPosition() const {
    const host::ScrollRect* scroller = Scroller();
    const host::RectTransform* content = scroller != nullptr ? scroller->Content() : nullptr;
    return content != nullptr ? content->AnchoredPosition().y : 0.0f;
}

void CustomScrollView::SetScrollPosition(float offset) {
    host::ScrollRect* scroller = Scroller();
    host::RectTransform* content = scroller != nullptr ? scroller->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    // The scroller's own movement is stopped first so that it does not carry the content away from
    // the new offset.
    scroller->StopMovement();
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    Refresh();
}

void CustomScrollView::ScrollTo(int index, float duration, host::Ease ease, Alignment alignment) {
    UpdateSelection(index);
    // ScrollFor works on m_Layout, whose count and viewport are filled by Refresh. UpdateSelection
    // returns early for an unchanged index, so it cannot be relied on for that.
    Refresh();
    const float target = m_Layout.ScrollFor(index, GetAlignment(alignment));
    // No time means a direct move, which also keeps a zero duration out of the division in
    // OnUpdate.
    if (duration <= 0.0f) {
        SetScrollPosition(target);
        return;
    }
    m_Scroll = {true, ScrollPosition(), target, 0.0f, duration, ease};
}

void CustomScrollView::JumpTo(int index, Alignment alignment) {
    UpdateSelection(index);
    // Otherwise a scroll still under way would pull the content off the new place on the next
    // update.
    m_Scroll.running = false;
    Refresh();
    SetScrollPosition(m_Layout.ScrollFor(index, GetAlignment(alignment)));
}

void CustomScrollView::ForceJumpTo(int index, Alignment alignment) {
    // The scroller is set straight to the place; no animation runs and nothing is told.
    JumpTo(index, alignment);
}

void CustomScrollView::UpdateSelection(int index) {
    if (index == m_Context.SelectedIndex) {
        return;
    }
    m_Context.SelectedIndex = index;
    // Visible cells are filled again so that their logic can show the new SelectedIndex from the
    // context.
    m_ContentDirty = true;
    Refresh();
}

void CustomScrollView::OnStart() {
    if (host::GameObject* prefab = CellPrefab()) {
        prefab->SetActive(false);
    }
    Refresh();
}

void CustomScrollView::OnUpdate() {
    if (m_Scroll.running) {
        m_Scroll.elapsed += GetWorld()->UnscaledDeltaTime();
        const float t = std::min(m_Scroll.elapsed / m_Scroll.duration, 1.0f);
        // Settled before the move, so the step that reaches t = 1 still places the content and is
        // the last. For a linear scroll from 0 to 400 over 0.5 seconds, 0.125 seconds in gives t =
        // 0.25 and offset 100.
        m_Scroll.running = t < 1.0f;
        SetScrollPosition(m_Scroll.from + (m_Scroll.to - m_Scroll.from) * host::EaseValue(m_Scroll.ease, t));
        return;
    }
    Refresh();
}

CustomScrollRectCell* CustomScrollView::MakeCell() {
    host::GameObject* prefab = CellPrefab();
    host::ScrollRect* scroller = Scroller();
    host::RectTransform* content = scroller != nullptr ? scroller->Content() : nullptr;
    if (prefab == nullptr || content == nullptr) {
        return nullptr;
    }
    host::GameObject* copy = Utility::HostkitAPI::AddChild(&content->GetGameObject(), prefab);
    if (copy == nullptr) {
        return nullptr;
    }
    host::GameObject& object = *copy;
    // The template was hidden in OnStart, so its copy is switched on explicitly.
    object.SetActive(true);
    if (host::RectTransform* rect = object.GetRectTransform()) {
        // Anchored to the content's top edge and stretched over its width, with the pivot at the
        // cell's own top, so that UpdatePosition's y places the cell's head.
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0.0f, cellSize});
    }
    auto cell = std::make_unique<CustomScrollRectCell>(object, m_Context);
    cell->Initialize();
    m_Cells.push_back(std::move(cell));
    return m_Cells.back().get();
}

void CustomScrollView::Refresh() {
    host::ScrollRect* scroller = Scroller();
    host::RectTransform* content = scroller != nullptr ? scroller->Content() : nullptr;
    const host::RectTransform* viewport = scroller != nullptr ? scroller->Viewport() : nullptr;
    // Leaving here keeps m_ContentDirty set, so the refill still happens once there is a content
    // to lay out.
    if (content == nullptr) {
        return;
    }
    m_Layout.cellSize = cellSize;
    m_Layout.count = DataCount();
    m_Layout.viewport = viewport != nullptr ? viewport->GetRect().height
                                            : GetGameObject().GetRectTransform()->GetRect().height;
    content->SetSizeDelta({content->SizeDelta().x, m_Layout.ContentLength()});
    const float scroll = ScrollPosition();
    const RecyclingLayout::Range range = m_Layout.Visible(scroll);

    // Cells whose place went out of range are parked; the rest keep their records.
    for (const auto& cell : m_Cells) {
        // The range excludes last: 2 to 5 means records 2, 3 and 4. Parking is finished before any
        // record is assigned, so a cell that left at one edge can serve the other in the same
        // pass.
        if (cell->Index() < range.first || cell->Index() >= range.last) {
            cell->SetIndex(-1);
        }
    }
    for (int index = range.first; index < range.last; ++index) {
        CustomScrollRectCell* shown = nullptr;
        CustomScrollRectCell* parked = nullptr;
        for (const auto& cell : m_Cells) {
            if (cell->Index() == index) {
                shown = cell.get();
                break;
            }
            if (parked == nullptr && cell->Index() < 0) {
                parked = cell.get();
            }
        }
        const bool fresh = shown == nullptr;
        if (shown == nullptr) {
            shown = parked != nullptr ? parked : MakeCell();
        }
        if (shown == nullptr) {
            return;
        }
        shown->SetIndex(index);
        // A cell that keeps its record is only moved; filling is for newly assigned cells or
        // changed data. The lookup needs the range to stay within the count taken from m_Items
        // above.
        if (fresh || m_ContentDirty) {
            shown->UpdateContent(m_Items[static_cast<std::size_t>(index)]);
        }
        const float head = m_Layout.CellHead(index);
        // With head 300, scroll 200 and a viewport of 400, the fraction is 100 / 400 = 0.25; a
        // cell above the viewport's top gets a negative one.
        shown->UpdatePosition(m_Layout.viewport > 0.0f ? (head - scroll) / m_Layout.viewport : 0.0f, head);
    }
    for (const auto& cell : m_Cells) {
        cell->Object().SetActive(cell->Index() >= 0);
    }
    m_ContentDirty = false;
}

} // namespace brumbix
