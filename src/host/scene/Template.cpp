#include "host/scene/Template.h"

#include <utility>

namespace brumbix::host {

Template::Template(std::string name, std::unique_ptr<GameObject> root)
    : m_Name(std::move(name)), m_Root(std::move(root)) {
    if (!m_Root || m_Root->GetWorld() != nullptr) {
        // A live object cannot be a template: keep an empty one instead of sharing the object.
        m_Root = std::make_unique<GameObject>(m_Name);
    }
}

} // namespace brumbix::host
