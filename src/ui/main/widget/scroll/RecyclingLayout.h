#pragma once

namespace brumbix {

// Where the cells of a recycling list sit along its scroll axis: cells of one size one after another
// with spacing between them and padding at both ends, the scroll offset from the content's head to the
// viewport's head. Only the cells that show, and a few spare ones beyond each edge, need an object.
struct RecyclingLayout {
    float viewport = 0.0f;
    float cellSize = 100.0f;
    float spacing = 0.0f;
    float paddingHead = 0.0f;
    float paddingTail = 0.0f;
    // Cells kept beyond each edge of the viewport.
    int spare = 1;
    int count = 0;

    // Indices [first, last) of the cells to keep at a scroll offset.
    struct Range {
        int first = 0;
        int last = 0;
        bool operator==(const Range&) const = default;
    };

    float Stride() const { return cellSize + spacing; }
    float ContentLength() const;
    // The largest offset: 0 while the cells fit.
    float MaxScroll() const;
    float Clamp(float scroll) const;
    // Offset of a cell's head from the content's head.
    float CellHead(int index) const { return paddingHead + static_cast<float>(index) * Stride(); }
    Range Visible(float scroll) const;
    // The most cells that can be kept at once.
    int PoolSize() const;
    // The offset that places the cell at `alignment` of the viewport (0 its head, 0.5 its middle, 1 its
    // tail), within the scroll range; an index past either end goes to that end's cell.
    float ScrollFor(int index, float alignment) const;
};

} // namespace brumbix
