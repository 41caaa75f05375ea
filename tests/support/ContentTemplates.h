#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brumbix {
namespace host {
class GameObject;
}

namespace test {

// Loads every template (".prefab") under the source tree's content/ and hands each root that loads to
// visit with the template's name there; a template that does not load adds its error. The number of
// templates that loaded.
int ForEachContentTemplate(const std::function<void(const std::string& name, host::GameObject& root)>& visit,
                           std::vector<std::string>& errors);

} // namespace test
} // namespace brumbix
