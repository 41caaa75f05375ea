/*
 * Stores the names; the default name is taken from the member because the parameter was already
 * moved from.
 */
#include "framework/core/fsm/FsmBase.h"

#include "framework/core/fsm/SimpleTypeName.h"

#include <utility>

namespace brumbix {

FsmBase::FsmBase(std::string ownerTypeName, std::string name)
    : m_OwnerTypeName(std::move(ownerTypeName)), m_Name(std::move(name)) {
    if (m_Name.empty()) {
        m_Name = SimpleTypeName(m_OwnerTypeName);
    }
}

} // namespace brumbix
