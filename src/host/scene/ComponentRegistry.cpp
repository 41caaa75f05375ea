#include "host/scene/ComponentRegistry.h"

#include <unordered_map>

namespace brumbix::host {

std::map<std::string, ComponentRegistry::Factory, std::less<>>& ComponentRegistry::Entries() {
    static std::map<std::string, Factory, std::less<>> entries;
    return entries;
}

bool ComponentRegistry::Register(std::string_view name, Factory factory) {
    return factory != nullptr && Entries().emplace(std::string(name), factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    // Templates name a type per component: a hashed index of the entries, per thread so that it needs
    // no lock, made again when a type registers after it (registration happens at start-up).
    thread_local std::unordered_map<std::string_view, Factory> index;
    thread_local std::size_t indexed = 0;
    const auto& entries = Entries();
    if (indexed != entries.size()) {
        index.clear();
        for (const auto& [entry, factory] : entries) {
            index.emplace(entry, factory);
        }
        indexed = entries.size();
    }
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second();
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
