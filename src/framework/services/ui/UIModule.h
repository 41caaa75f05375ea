#pragma once

#include "framework/core/typelookup/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace brumbix {

// Base of every window and widget logic object, so that all of them are made by name through one closed
// registry, under "GameMain.Runtime.UI.{class}".
class UIModule {
public:
    virtual ~UIModule() = default;

    static constexpr std::string_view kClassPrefix = "GameMain.Runtime.UI.";

    // The full class name for a template's module name: the part after its last '.', prefixed.
    static std::string FullClassName(std::string_view moduleName);

protected:
    UIModule() = default;
};

using UIModuleRegistry = TypeRegistry<UIModule>;

class WidgetLayout;

// The widget layouts of the logic classes, by full class name, so that a template can be checked against
// its class without making one. BRUMBIX_REGISTER_UI registers the layout of a class that declares its
// widget table as `static const WidgetTable<T>& Widgets()`.
bool RegisterWidgetLayout(std::string fullClassName, const WidgetLayout& (*layout)());
// The layout of the class a template's module name names; null for a class without a table.
const WidgetLayout* FindWidgetLayout(std::string_view moduleName);

template <class T>
bool RegisterWidgetLayoutOf(std::string fullClassName) {
    if constexpr (requires { T::Widgets(); }) {
        return RegisterWidgetLayout(std::move(fullClassName),
                                    []() -> const WidgetLayout& { return T::Widgets(); });
    } else {
        return false;
    }
}

} // namespace brumbix

#define BRUMBIX_UI_CONCAT_INNER(a, b) a##b
#define BRUMBIX_UI_CONCAT(a, b) BRUMBIX_UI_CONCAT_INNER(a, b)

// Registers a window or widget logic class under "GameMain.Runtime.UI.<Name>", at namespace scope in its
// .cpp; the _AS form serves a template name other than the class's own.
#define BRUMBIX_REGISTER_UI_AS(Type, Name)                                                                   \
    static const bool BRUMBIX_UI_CONCAT(s_UIRegistered_, __LINE__) = ::brumbix::UIModuleRegistry::Register(  \
        std::string(::brumbix::UIModule::kClassPrefix) + (Name),                                             \
        []() -> std::unique_ptr<::brumbix::UIModule> { return std::make_unique<Type>(); });                  \
    static const bool BRUMBIX_UI_CONCAT(s_UIWidgets_, __LINE__) =                                            \
        ::brumbix::RegisterWidgetLayoutOf<Type>(std::string(::brumbix::UIModule::kClassPrefix) + (Name))
#define BRUMBIX_REGISTER_UI(Type) BRUMBIX_REGISTER_UI_AS(Type, #Type)
