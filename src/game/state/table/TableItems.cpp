/*
 * Wraps the item list parser so that table code gets an empty list instead of an exception.
 */
#include "game/state/table/TableItems.h"

#include "framework/core/item/ExtendsBasetype.h"
#include "framework/core/table/TableLog.h"
#include "framework/core/utility/TextFormat.h"

#include <exception>

namespace brumbix {

ItemList ReadItemList(std::string_view text, std::string_view tableName, std::int32_t id) {
    try {
        return ExtendsBasetype::ToItemList(text);
    } catch (const std::exception& e) {
        // The message carries table, row id and raw text, because callers see just an empty list
        // and cannot tell a bad cell from a blank one.
        TableLog::Error(
            Format("{0} Id {1}: the item list \"{2}\" can not be read: {3}", tableName, id, text, e.what()));
        return {};
    }
}

} // namespace brumbix
