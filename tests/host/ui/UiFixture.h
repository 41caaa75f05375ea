#pragma once

#include "host/SystemInfo.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <string>

namespace brumbix::host::test {

// A screen in pixels, y up: where an object's rectangle lies after layout.
struct ScreenBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A world with its widgets on a screen of a chosen size, with a root canvas to build under.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : m_Ui(m_World, m_System) { SetScreen(540, 960); }
    ~UiFixture() override { m_World.Clear(); }

    void SetScreen(int width, int height) { m_System.SetScreen(width, height, SystemInfo::kDefaultDpi); }

    GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject& canvas = m_World.CreateObject(name, nullptr, TransformKind::Rect);
        canvas.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return canvas;
    }
    // A child with a rectangle anchored at (anchorMin, anchorMax), pivot at the centre.
    static GameObject& MakeRect(GameObject& parent, const std::string& name, Vector2 anchorMin,
                                Vector2 anchorMax, Vector2 position, Vector2 sizeDelta,
                                Vector2 pivot = {0.5f, 0.5f}) {
        GameObject& object = parent.CreateChild(name, TransformKind::Rect);
        RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(sizeDelta);
        return object;
    }
    // A centred rectangle of that size at that offset from the parent's centre.
    static GameObject& MakeBox(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
        return MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    // The rectangle's box on screen, from its transform's corners.
    static ScreenBox BoxOf(const GameObject& object) {
        const RectTransform::Rect& r = object.GetRectTransform()->GetRect();
        const Vector3 a = object.GetTransform().TransformPoint({r.x, r.y, 0.0f});
        const Vector3 b = object.GetTransform().TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Canvas units from the top-left corner to screen pixels, for the current layout.
    Vector2 Screen(float x, float y) {
        m_Ui.EnsureLayout();
        const float scale = m_Ui.CanvasScale();
        return {x * scale, static_cast<float>(m_Ui.ScreenHeight()) - y * scale};
    }
    Vector2 CentreOf(const GameObject& object) {
        Vector2 centre;
        EXPECT_TRUE(m_Ui.ScreenCentre(object, centre)) << object.Name();
        return centre;
    }
    // One frame of component updates at a fixed step, then the layout.
    void Frame(float dt = 1.0f / 45.0f) {
        m_World.Update(dt, dt);
        m_World.EndOfFrame();
        m_Ui.EndFrame();
    }

    World m_World;
    SystemInfo m_System;
    UiSystem m_Ui;
};

} // namespace brumbix::host::test
