#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/json/JsonData.h"

#include <cstdint>

namespace brumbix {

// Makes the single account record of a new player, or rebuilds a returning player's account that cannot
// be read.
class AccountCreateControl final : public ControlBase {
public:
    void Create(std::int32_t roleId);

    // The account was saved (its id list names a record, or cannot be read) even if it did not load.
    bool WasSaved() const;
    // Makes the account anew from what its saved record still gives, field by field, and a new account's
    // values for the rest, on a role the player holds; every other module is left alone. Logs at Error.
    void Rebuild();

private:
    static JsonData StartingRecord(std::int32_t roleId);
};

} // namespace brumbix
