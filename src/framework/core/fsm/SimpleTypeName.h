#pragma once

#include <string>
#include <string_view>

namespace brumbix {

// A full type name without its namespaces ("brumbix::ProcedureManager" gives "ProcedureManager").
std::string SimpleTypeName(std::string_view fullName);

} // namespace brumbix
