#include "host/scene/ComponentRegistry.h"

namespace brumbix::host {

std::map<std::string, ComponentRegistry::Factory, std::less<>>& ComponentRegistry::Entries() {
    static std::map<std::string, Factory, std::less<>> entries;
    return entries;
}

bool ComponentRegistry::Register(std::string_view name, Factory factory) {
    return factory != nullptr && Entries().emplace(std::string(name), factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const auto& entries = Entries();
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : it->second();
}

bool ComponentRegistry::Contains(std::string_view name) {
    return Entries().find(name) != Entries().end();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Entries()) {
        names.push_back(name);
    }
    return names;
}

} // namespace brumbix::host
