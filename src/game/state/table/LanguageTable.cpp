/*
 * Loads the texts in all their languages and picks one at the time of the call, so a change of
 * language needs no reload. GetString finds the row by id, the one-argument GetLanguage asks the
 * localization module for the current language, and the static overload maps that to a column.
 */
#include "game/state/table/LanguageTable.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "framework/services/localization/LocalizationManager.h"

#include <memory>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(TableLoaderBase, Language_TableLoader);

void Tab_Language::ReadTable(const TableRow& row, TableMap<Tab_Language>& tableMap) {
    row.Require(14);
    auto t = std::make_unique<Tab_Language>();
    t->m_Id = row.Int(1);
    // Index 0 takes field 3 and index 11 field 14, the last one required above. The getters of
    // Tab_Language use fixed indexes, so the column order in the file must match them.
    for (std::size_t i = 0; i < kLanguageColumns; ++i) {
        t->m_Texts[i] = row.Text(3 + i);
    }
    const std::int32_t id = t->m_Id;
    tableMap.Add(id, std::move(t));
}

const std::string& Language_TableLoader::GetLanguage(const Tab_Language& row, LanguageType language) {
    switch (language) {
    case LanguageType::English:
        return row.English();
    case LanguageType::Spanish:
        return row.Spanish_Spain();
    case LanguageType::Japanese:
        return row.Japanese();
    case LanguageType::Korean:
        return row.Korean();
    case LanguageType::Russian:
        return row.Russian();
    case LanguageType::ChineseTraditional:
        return row.ChineseTraditional();
    case LanguageType::Spanish_LatinAmerica:
        return row.Spanish_LatinAmerica();
    case LanguageType::French:
        return row.French();
    case LanguageType::Portuguese_Brazil:
        return row.Portuguese_Brazil();
    case LanguageType::Portuguese_Portugal:
        return row.Portuguese_Portugal();
    case LanguageType::German:
        return row.German();
    // A language added to the enum without a case of its own ends up here with no error.
    default:
        return row.ChineseSimplified();
    }
}

const std::string& Language_TableLoader::GetLanguage(const Tab_Language& row) const {
    // The slot is tested first, so Localization() is called only when the module is there.
    const LanguageType language = GameEntry::HasSlot(ModuleSlot::Localization)
                                      ? GameEntry::Localization().Language()
                                      : LanguageType::ChineseSimplified;
    // The result refers to text inside the row, so it must not be kept longer than the row.
    return GetLanguage(row, language);
}

std::string Language_TableLoader::GetString(std::int32_t id) const {
    const Tab_Language* row = Item(id);
    // A missing id 501 gives "501", which makes the gap visible wherever the text is shown.
    return row != nullptr ? GetLanguage(*row) : std::to_string(id);
}

std::string Language_TableLoader::GetString(std::int32_t id, std::span<const std::string> args) const {
    const Tab_Language* row = Item(id);
    return row != nullptr ? FormatText(GetLanguage(*row), args) : std::to_string(id);
}

} // namespace brumbix
