#include "host/scene/RectTransform.h"

namespace brumbix::host {

namespace {

constexpr Vector2 kOne{1.0f, 1.0f};

} // namespace

Vector2 RectTransform::OffsetMin() const {
    return m_AnchoredPosition - Vector2::Scale(m_SizeDelta, m_Pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 move = offset - OffsetMin();
    m_SizeDelta -= move;
    m_AnchoredPosition += Vector2::Scale(move, kOne - m_Pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return m_AnchoredPosition + Vector2::Scale(m_SizeDelta, kOne - m_Pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 move = offset - OffsetMax();
    m_SizeDelta += move;
    m_AnchoredPosition += Vector2::Scale(move, m_Pivot);
}

void RectTransform::Stretch() {
    m_AnchorMin = {0.0f, 0.0f};
    m_AnchorMax = {1.0f, 1.0f};
    m_AnchoredPosition = {};
    m_SizeDelta = {};
}

} // namespace brumbix::host
