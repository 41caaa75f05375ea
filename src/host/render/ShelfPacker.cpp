/*
 * Packs pieces into rows and remembers only the rows, so a place once handed out stays taken. The
 * piece that opens a row fixes its height; later ones join a row that suits them or open one below
 * the last.
 */
#include "host/render/ShelfPacker.h"

namespace brumbix::host {

ShelfPacker::ShelfPacker(int width, int height, int gap) : m_Width(width), m_Height(height), m_Gap(gap) {}

std::optional<ShelfPacker::Place> ShelfPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0 || width + m_Gap > m_Width || height + m_Gap > m_Height) {
        return std::nullopt;
    }
    // The lowest shelf that fits the piece without wasting more than half its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height >= height && shelf.height <= height * 2 && shelf.used + width + m_Gap <= m_Width &&
            (best == nullptr || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (best == nullptr) {
        const int top = UsedHeight();
        if (top + height + m_Gap > m_Height) {
            return std::nullopt;
        }
        m_Shelves.push_back({top, height, m_Gap});
        best = &m_Shelves.back();
    }
    // With a gap of 1, a first piece 10 high goes to 1, 1 and UsedHeight becomes 11, so pieces in
    // the next row start at 12.
    const Place place{best->used, best->y + m_Gap};
    best->used += width + m_Gap;
    return place;
}

int ShelfPacker::UsedHeight() const {
    return m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height + m_Gap;
}

} // namespace brumbix::host
