/*
 * Checks that the Define rows the game reads exist, parse as the expected type and hold workable
 * values. A first pass covers presence and type for each listed id; the later steps compare single
 * values, pairs of values and references into the Role and Culture tables. Values are stored as
 * text, so each step parses them again.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "framework/core/table/TableCell.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/RoleTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brumbix::test::content {

// The steps after the type pass do not depend on its result: a bad row is reported there and may
// be reported again by a range rule.
void Checker::CheckDefines() {
    const std::string area = "Defines";
    enum class Kind { Int, Float, UInt64, UInt32, Date, Text };
    // Each entry pairs a Define id with the type its text must parse as. A newly read id has to be
    // added here to be covered by the type pass.
    const std::vector<std::pair<int, Kind>> read = {
        {1, Kind::Int},     {2, Kind::Int},    {3, Kind::Int},     {4, Kind::Int},    {7, Kind::Int},
        {8, Kind::Int},     {9, Kind::Int},    {10, Kind::Float},  {11, Kind::Int},   {12, Kind::Int},
        {13, Kind::UInt64}, {14, Kind::Int},   {15, Kind::Int},    {16, Kind::Date},  {17, Kind::Int},
        {19, Kind::Int},    {20, Kind::Int},   {21, Kind::Float},  {22, Kind::Float}, {23, Kind::Float},
        {24, Kind::Float},  {31, Kind::Int},   {32, Kind::Int},    {33, Kind::Int},   {34, Kind::Text},
        {35, Kind::UInt64}, {36, Kind::Float}, {37, Kind::UInt32}, {39, Kind::Float}, {40, Kind::Float},
        {41, Kind::Float},  {42, Kind::Float}, {43, Kind::Int},    {44, Kind::Int},   {45, Kind::Int},
        {46, Kind::Int},    {47, Kind::Int},   {48, Kind::Int},    {49, Kind::Int},   {50, Kind::Int},
        {51, Kind::Int},    {52, Kind::Int},   {53, Kind::Int},    {54, Kind::Int},   {55, Kind::UInt64},
    };
    for (const auto& [id, kind] : read) {
        const Tab_Define* row = m_Define.Rows().Find(id);
        if (row == nullptr) {
            Problem(area, "Define.txt: id " + std::to_string(id) + " is read by the game and missing");
            continue;
        }
        const std::string& v = row->Define();
        std::int64_t ticks = 0;
        // Numeric kinds also reject empty text explicitly, so a blank cell is never accepted as a
        // number. For dates only the success of the parse matters, and ticks is just its output.
        const bool ok = kind == Kind::Int      ? TableCell::ToInt32(v).has_value() && !v.empty()
                        : kind == Kind::Float  ? TableCell::ToSingle(v).has_value() && !v.empty()
                        : kind == Kind::UInt64 ? TableCell::ToUInt64(v).has_value() && !v.empty()
                        : kind == Kind::UInt32 ? TableCell::ToUInt32(v).has_value() && !v.empty()
                        : kind == Kind::Date   ? Define_TableLoader::ParseDateTime(v, ticks)
                                               : !v.empty();
        if (!ok) {
            Problem(area, At("Define", id, 3) + ": \"" + v + "\" is not of the type the game reads");
        }
    }
    // A value that does not parse becomes 0, which makes the "above 0" rules below report it
    // instead of reading an empty optional.
    const auto value = [&](int id) {
        return TableCell::ToDouble(m_Define.Rows().Find(id) ? m_Define.Rows().Find(id)->Define() : "")
            .value_or(0);
    };
    // Define 1 holds a role id. The price is compared as text, so only the exact string "0"
    // passes.
    const Tab_Role* first = m_Role.Rows().Find(static_cast<std::int32_t>(value(1)));
    if (first == nullptr || first->Open() != 1 || first->UnlockItems() != "0") {
        Problem(area, At("Define", 1, 3) + ": the first role must be an open role whose price is \"0\"");
    }
    // CheckParts compares each part's system number with this same value.
    if (value(15) < 1) {
        Problem(area, At("Define", 15, 3) + ": must be 1 or more, or no part of system 1 can be built");
    }
    for (const int id : {2, 3, 10, 12, 14, 36, 37, 50, 53, 55}) {
        if (value(id) <= 0) {
            Problem(area, At("Define", id, 3) + ": must be above 0");
        }
    }
    // Equality is allowed: with Define 14 at 30, a cap of 30 passes and a cap of 20 is reported.
    if (value(54) < value(14)) {
        Problem(area,
                At("Define", 54, 3) + ": the double-speed cap must hold at least one block (Define 14)");
    }
    if (value(23) < value(24)) {
        Problem(area,
                At("Define", 23, 3) + ": the widest field of view must not be below the narrowest (24)");
    }
    if (const Tab_Define* triggers = m_Define.Rows().Find(34)) {
        // Split returns at least one piece, so an empty list yields one empty entry, which is
        // reported as a malformed trigger.
        for (std::string_view entry : Split(triggers->Define(), ';')) {
            const auto pieces = Split(entry, '_');
            std::vector<std::int32_t> n;
            for (std::string_view piece : pieces) {
                // A piece that is not a number becomes -1, keeping the others in their positions:
                // "1_2_3_x" gives 1, 2, 3, -1.
                n.push_back(TableCell::ToInt32(piece).value_or(-1));
            }
            // The size is tested before n[1] is read, and again first in the condition below, so
            // short entries never index past the end.
            const std::int32_t role = n.size() == 4 ? m_Role.GetRoleId(n[1]) : 0;
            if (n.size() != 4 || (n[0] != 1 && n[0] != 2) || role == 0 ||
                m_Culture.GetPartIdByRSP(role, n[2], n[3]) == 0) {
                Problem(area, At("Define", 34, 3) + ": trigger \"" + std::string(entry) +
                                  "\" is not kind (1 or 2)_role sort_system_part of a real part");
            }
        }
    }
}

} // namespace brumbix::test::content
