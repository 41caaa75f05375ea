/*
 * Builds the UI objects that the desktop test sheets are made of. Sheet makes the root with its
 * own canvas and background, Child places a fixed-size box inside a parent, and Label adds centred
 * text to an object. They keep no state: the returned references are what a caller goes on
 * building with.
 */
#include "platform/desktop/SheetWidgets.h"

#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace brumbix::SheetWidgets {

host::GameObject& Sheet(host::World& world, const char* name, int sortingOrder, host::Color background) {
    host::GameObject& sheet = world.CreateObject(name, &world.PersistentRoot(), host::TransformKind::Rect);
    sheet.GetRectTransform()->Stretch();
    host::Canvas& canvas = sheet.AddComponent<host::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    sheet.AddComponent<host::Image>().SetColor(background);
    return sheet;
}

host::GameObject& Child(host::GameObject& parent, const char* name, host::Vector2 anchor,
                        host::Vector2 position, host::Vector2 size) {
    host::GameObject& child = parent.CreateChild(name, host::TransformKind::Rect);
    host::RectTransform* rect = child.GetRectTransform();
    // Both anchors are the same point, so the child keeps its own size instead of stretching with
    // its parent.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return child;
}

host::Text& Label(host::GameObject& object, const std::string& text, int size, host::Color color) {
    host::Text& label = object.AddComponent<host::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(host::TextAnchor::MiddleCenter);
    label.SetColor(color);
    // Lets a tap on the text reach the button beneath it.
    label.SetRaycastTarget(false);
    return label;
}

} // namespace brumbix::SheetWidgets
