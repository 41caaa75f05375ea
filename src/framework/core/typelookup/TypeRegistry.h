#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// A closed registry of the classes of one base that may be created by name (from tables, templates,
// saved ids). A class is added where it is defined, with BRUMBIX_REGISTER_TYPE; nothing else can be made.
template <class Base>
class TypeRegistry final {
public:
    using Factory = std::unique_ptr<Base> (*)();

    TypeRegistry() = delete;

    // False (and the first entry kept) when the name is taken.
    static bool Register(std::string_view name, Factory factory) {
        return Entries().emplace(std::string(name), factory).second;
    }

    // A new object of the named class, or null when no class of that name is registered.
    static std::unique_ptr<Base> Create(std::string_view name) {
        const auto& entries = Entries();
        auto it = entries.find(name);
        return it == entries.end() ? nullptr : it->second();
    }

    static bool Contains(std::string_view name) { return Entries().find(name) != Entries().end(); }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        GetTypes(names);
        return names;
    }

    // The factory of the named class, or null when none has that name. The registry is the only place
    // searched: a name outside it never resolves. An empty name is refused.
    static Factory GetType(std::string_view typeName) {
        if (typeName.empty()) {
            throw std::invalid_argument("Type name is invalid.");
        }
        const auto& entries = Entries();
        auto it = entries.find(typeName);
        return it == entries.end() ? nullptr : it->second;
    }

    // Every registered name, in name order.
    static std::vector<std::string> GetTypes() { return Names(); }
    // Empties results, then fills it with every registered name.
    static void GetTypes(std::vector<std::string>& results) {
        results.clear();
        for (const auto& [name, factory] : Entries()) {
            results.push_back(name);
        }
    }

private:
    static std::map<std::string, Factory, std::less<>>& Entries() {
        static std::map<std::string, Factory, std::less<>> entries;
        return entries;
    }
};

} // namespace brumbix

#define BRUMBIX_TYPE_CONCAT_INNER(a, b) a##b
#define BRUMBIX_TYPE_CONCAT(a, b) BRUMBIX_TYPE_CONCAT_INNER(a, b)

// Registers Type under its own name in the registry of Base (at namespace scope, in Type's .cpp).
#define BRUMBIX_REGISTER_TYPE(Base, Type)                                                                    \
    static const bool BRUMBIX_TYPE_CONCAT(s_Registered_, __LINE__) =                                         \
        ::brumbix::TypeRegistry<Base>::Register(                                                             \
            #Type, []() -> std::unique_ptr<Base> { return std::make_unique<Type>(); })
