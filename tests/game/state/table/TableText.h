#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace brumbix::test {

// A table file's text made of rows of fields (field 1 the id), joined by tabs and line feeds.
inline std::string TableText(std::initializer_list<std::vector<std::string>> rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                text += '\t';
            }
            text += row[i];
        }
        text += '\n';
    }
    return text;
}

// Loads a loader from text as its text source would deliver it.
template <class Loader>
void LoadText(Loader& loader, const std::string& text) {
    loader.LoadTableFinish(&text);
}

} // namespace brumbix::test
