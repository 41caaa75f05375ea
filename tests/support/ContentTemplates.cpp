/*
 * Finds each .prefab file below the content folder, loads it and passes its root to the visitor;
 * failures are gathered so that one bad template doesn't hide the others.
 */
#include "support/ContentTemplates.h"

#include "host/scene/TemplateLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace brumbix::test {

int ForEachContentTemplate(const std::function<void(const std::string& name, host::GameObject& root)>& visit,
                           std::vector<std::string>& errors) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    if (source == nullptr) {
        errors.emplace_back("BRUMBIX_SOURCE_DIR is not set");
        return 0;
    }
    const std::filesystem::path content = std::filesystem::path(source) / "content";
    int loaded = 0;
    // The order of the walk is unspecified, so visitors can't rely on it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".prefab") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        // Forward slashes on each platform: content/UI/A.prefab becomes "UI/A.prefab".
        const std::string name = entry.path().lexically_relative(content).generic_string();
        host::TemplateLoad load = host::LoadTemplate(name, bytes.str());
        if (!load) {
            errors.push_back(load.error());
            continue;
        }
        // The load result ends with this pass of the loop, so the visitor shouldn't keep the
        // reference.
        visit(name, const_cast<host::GameObject&>(load.value()->Root()));
        ++loaded;
    }
    return loaded;
}

} // namespace brumbix::test
