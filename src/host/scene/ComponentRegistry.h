#pragma once

#include "host/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::host {

// The closed set of component types that templates may name. A type is added where it is defined, with
// BRUMBIX_REGISTER_COMPONENT; a template naming any other type does not load.
class ComponentRegistry final {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentRegistry() = delete;

    // False (and the first entry kept) when the name is taken.
    static bool Register(std::string_view name, Factory factory);
    // A new component of the named type, or null when no type of that name is registered.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Contains(std::string_view name);
    static std::vector<std::string> Names();

private:
    static std::map<std::string, Factory, std::less<>>& Entries();
};

} // namespace brumbix::host

#define BRUMBIX_COMPONENT_CONCAT_INNER(a, b) a##b
#define BRUMBIX_COMPONENT_CONCAT(a, b) BRUMBIX_COMPONENT_CONCAT_INNER(a, b)

// Registers Type under its own (unqualified) name, at namespace scope in Type's .cpp.
#define BRUMBIX_REGISTER_COMPONENT(Type)                                                                     \
    static const bool BRUMBIX_COMPONENT_CONCAT(s_ComponentRegistered_, __LINE__) =                           \
        ::brumbix::host::ComponentRegistry::Register(                                                        \
            #Type, []() -> std::unique_ptr<::brumbix::host::Component> { return std::make_unique<Type>(); })
