/*
 * Turns a scroll offset into the cells worth keeping, and a cell index into an offset, from the
 * struct's fields alone; nothing is cached, so a changed field counts from the next call.
 */
#include "ui/main/widget/scroll/RecyclingLayout.h"

#include <algorithm>
#include <cmath>

namespace brumbix {

float RecyclingLayout::ContentLength() const {
    const int cells = std::max(count, 0);
    return paddingHead + paddingTail + static_cast<float>(cells) * cellSize +
           static_cast<float>(std::max(cells - 1, 0)) * spacing;
}

float RecyclingLayout::MaxScroll() const {
    return std::max(ContentLength() - viewport, 0.0f);
}

float RecyclingLayout::Clamp(float scroll) const {
    return std::clamp(scroll, 0.0f, MaxScroll());
}

RecyclingLayout::Range RecyclingLayout::Visible(float scroll) const {
    if (count <= 0 || Stride() <= 0.0f) {
        return {};
    }
    const float stride = Stride();
    // Adding the spacing drops a cell once its tail passes the viewport's head: with cells of 100,
    // spacing 10, no padding and scroll 105, 115 / 110 gives first 1, as cell 0 ended at 100.
    const int first = static_cast<int>(std::floor((scroll - paddingHead + spacing) / stride));
    const int last = static_cast<int>(std::ceil((scroll + viewport - paddingHead) / stride));
    return {std::clamp(first - spare, 0, count), std::clamp(last + spare, 0, count)};
}

int RecyclingLayout::PoolSize() const {
    if (count <= 0 || Stride() <= 0.0f) {
        return 0;
    }
    // The extra one is for cells cut at both edges: a viewport of 300 over a stride of 110 rounds
    // up to 3, yet 4 can show.
    const int shown = static_cast<int>(std::ceil(viewport / Stride())) + 1;
    return std::min(count, shown + 2 * std::max(spare, 0));
}

float RecyclingLayout::ScrollFor(int index, float alignment) const {
    if (count <= 0) {
        return 0.0f;
    }
    const int cell = std::clamp(index, 0, count - 1);
    return Clamp(CellHead(cell) - alignment * (viewport - cellSize));
}

} // namespace brumbix
