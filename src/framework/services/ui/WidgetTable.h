#pragma once

#include "framework/services/ui/VexelBridge.h"
#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace brumbix {

// A widget a logic object took from its bridge: a weak handle that reads as the widget, null once its
// object is gone or when the template had no such entry.
template <class T>
class BoundWidget {
public:
    BoundWidget() = default;
    BoundWidget(std::nullptr_t) {}
    BoundWidget(T* widget) : m_Handle(widget) {}

    T* Get() const { return m_Handle.Get(); }
    operator T*() const { return m_Handle.Get(); }
    T* operator->() const { return m_Handle.Get(); }
    void Reset() { m_Handle.Reset(); }

    friend bool operator==(const BoundWidget& widget, std::nullptr_t) { return widget.Get() == nullptr; }

private:
    host::Handle<T> m_Handle;
};

// The length of each bridge list a logic class binds (its highest index and one), list by list: what a
// template of that class must list.
class WidgetLayout {
public:
    std::size_t Length(BridgeList list) const { return m_Lengths[static_cast<std::size_t>(list)]; }

protected:
    void Cover(BridgeList list, std::size_t end);

private:
    std::array<std::size_t, kBridgeListCount> m_Lengths{};
};

namespace widget_table {

template <BridgeList List>
const auto& ListOf(const VexelBridge& bridge) {
    if constexpr (List == BridgeList::Texts) {
        return bridge.Texts;
    } else if constexpr (List == BridgeList::Images) {
        return bridge.Images;
    } else if constexpr (List == BridgeList::Buttons) {
        return bridge.Buttons;
    } else if constexpr (List == BridgeList::RawImages) {
        return bridge.RawImages;
    } else if constexpr (List == BridgeList::Toggles) {
        return bridge.Toggles;
    } else if constexpr (List == BridgeList::Sliders) {
        return bridge.Sliders;
    } else if constexpr (List == BridgeList::Dropdowns) {
        return bridge.Dropdowns;
    } else if constexpr (List == BridgeList::ScrollRects) {
        return bridge.ScrollRects;
    } else if constexpr (List == BridgeList::ChildObjects) {
        return bridge.ChildObjects;
    } else if constexpr (List == BridgeList::ToggleGroups) {
        return bridge.ToggleGroups;
    } else if constexpr (List == BridgeList::CanvasGroups) {
        return bridge.CanvasGroups;
    } else if constexpr (List == BridgeList::GridLayoutGroups) {
        return bridge.GridLayoutGroups;
    } else if constexpr (List == BridgeList::VerticalLayoutGroups) {
        return bridge.VerticalLayoutGroups;
    } else if constexpr (List == BridgeList::HorizontalLayoutGroups) {
        return bridge.HorizontalLayoutGroups;
    } else if constexpr (List == BridgeList::Canvas) {
        return bridge.Canvas;
    } else if constexpr (List == BridgeList::Templates) {
        return bridge.Templates;
    } else if constexpr (List == BridgeList::SpriteAtlas) {
        return bridge.SpriteAtlas;
    } else {
        static_assert(List == BridgeList::TweenAnimations);
        return bridge.TweenAnimations;
    }
}

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Entry index of List, as the member's widget type: the entry itself, or the object it sits on.
template <BridgeList List, class T>
T* EntryAt(const VexelBridge& bridge, std::size_t index) {
    const auto& list = ListOf<List>(bridge);
    using Entry = typename std::remove_cvref_t<decltype(list)>::value_type;
    if constexpr (std::is_same_v<Entry, host::Handle<T>>) {
        return BridgeAt(list, index);
    } else {
        static_assert(std::is_same_v<T, host::GameObject>, "a widget member must match its bridge list");
        return ObjectOf(BridgeAt(list, index));
    }
}

template <class T>
struct WidgetOf;
template <class T>
struct WidgetOf<BoundWidget<T>> {
    using type = T;
};

} // namespace widget_table

// A logic class's bound widgets, declared once: for each, its bridge list, its index there and the member
// that holds it. The class binds them all in InitWidget and resets them all in DestroyWidget. A member is
// a BoundWidget of the list's kind, a BoundWidget<host::GameObject> (the object an entry sits on), an
// std::array of either (the entries from index on), or, for SpriteAtlas, an std::string.
//
//   const WidgetTable<UITextWindow>& UITextWindow::Widgets() {
//       using W = WidgetTable<UITextWindow>;
//       static const W table{W::Bind<BridgeList::Texts, &UITextWindow::m_ContentText>(0), ...};
//       return table;
//   }
template <class Owner>
class WidgetTable final : public WidgetLayout {
public:
    struct Entry {
        BridgeList list;
        std::size_t index;
        std::size_t count;
        void (*bind)(Owner& owner, const VexelBridge& bridge, std::size_t index);
        void (*reset)(Owner& owner);
    };

    template <BridgeList List, auto Member>
    static Entry Bind(std::size_t index) {
        using Held = std::remove_cvref_t<decltype(std::declval<Owner&>().*Member)>;
        if constexpr (List == BridgeList::SpriteAtlas) {
            static_assert(std::is_same_v<Held, std::string>, "an atlas is held as a name");
            return {List, index, 1,
                    [](Owner& owner, const VexelBridge& bridge, std::size_t at) {
                        owner.*Member =
                            at < bridge.SpriteAtlas.size() ? bridge.SpriteAtlas[at] : std::string();
                    },
                    [](Owner& owner) { (owner.*Member).clear(); }};
        } else if constexpr (widget_table::IsArray<Held>::value) {
            using Widget = typename widget_table::WidgetOf<typename Held::value_type>::type;
            return {List, index, std::tuple_size_v<Held>,
                    [](Owner& owner, const VexelBridge& bridge, std::size_t at) {
                        for (std::size_t i = 0; i < std::tuple_size_v<Held>; ++i) {
                            (owner.*Member)[i] = widget_table::EntryAt<List, Widget>(bridge, at + i);
                        }
                    },
                    [](Owner& owner) {
                        for (auto& widget : owner.*Member) {
                            widget.Reset();
                        }
                    }};
        } else {
            using Widget = typename widget_table::WidgetOf<Held>::type;
            return {List, index, 1,
                    [](Owner& owner, const VexelBridge& bridge, std::size_t at) {
                        owner.*Member = widget_table::EntryAt<List, Widget>(bridge, at);
                    },
                    [](Owner& owner) { (owner.*Member).Reset(); }};
        }
    }

    WidgetTable(std::initializer_list<Entry> entries) : m_Entries(entries) {
        for (const Entry& entry : m_Entries) {
            Cover(entry.list, entry.index + entry.count);
        }
    }

    // Every member from the bridge; with no bridge, every member reset.
    void BindAll(Owner& owner, const VexelBridge* bridge) const {
        for (const Entry& entry : m_Entries) {
            if (bridge != nullptr) {
                entry.bind(owner, *bridge, entry.index);
            } else {
                entry.reset(owner);
            }
        }
    }
    void ResetAll(Owner& owner) const { BindAll(owner, nullptr); }

private:
    std::vector<Entry> m_Entries;
};

} // namespace brumbix
