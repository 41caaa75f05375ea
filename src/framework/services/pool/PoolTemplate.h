#pragma once

#include <memory>

namespace brumbix {

namespace host {
class Asset;
class Template;
} // namespace host

// The object tree of a loaded template asset, built once and kept with the asset; none (with an Error line
// for a template that does not build) when the asset is not a template.
std::shared_ptr<const host::Template> PoolTemplate(const std::shared_ptr<host::Asset>& asset);

} // namespace brumbix
