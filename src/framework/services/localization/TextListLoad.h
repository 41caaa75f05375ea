#pragma once

#include "host/asset/Asset.h"

#include <any>
#include <functional>
#include <memory>
#include <string_view>

namespace brumbix {

// What a list read from a text asset does when the asset arrives: parse its text, give the asset back,
// then run the caller's callback once.
void FinishTextListLoad(const std::shared_ptr<host::Asset>& asset, const std::any& userData,
                        const std::function<void(std::string_view)>& parse, std::function<void()>& callback);

} // namespace brumbix
