#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"
#include "framework/core/utility/TextFormat.h"
#include "framework/services/localization/LanguageType.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace brumbix {

// One text in the game's twelve languages ("Tables/Language.txt"). Texts may hold "{0}"-style
// placeholders and rich-text colour tags.
class Tab_Language final : public TableData {
public:
    static constexpr std::size_t kLanguageColumns = 12;

    static void ReadTable(const TableRow& row, TableMap<Tab_Language>& tableMap);

    std::int32_t Id() const { return m_Id; }
    const std::string& ChineseSimplified() const { return m_Texts[0]; }
    const std::string& English() const { return m_Texts[1]; }
    const std::string& Spanish_Spain() const { return m_Texts[2]; }
    const std::string& Japanese() const { return m_Texts[3]; }
    const std::string& Korean() const { return m_Texts[4]; }
    const std::string& Russian() const { return m_Texts[5]; }
    const std::string& ChineseTraditional() const { return m_Texts[6]; }
    const std::string& Spanish_LatinAmerica() const { return m_Texts[7]; }
    const std::string& French() const { return m_Texts[8]; }
    const std::string& Portuguese_Brazil() const { return m_Texts[9]; }
    const std::string& Portuguese_Portugal() const { return m_Texts[10]; }
    const std::string& German() const { return m_Texts[11]; }

    // The text of a column in file order: 0 simplified Chinese (field 3) to 11 German (field 14).
    const std::string& Column(std::size_t index) const { return m_Texts[index]; }

private:
    std::int32_t m_Id = 0;
    std::array<std::string, kLanguageColumns> m_Texts;
};

class Language_TableLoader final : public TableLoader<Tab_Language> {
public:
    std::string GetTableName() const override { return "Tables/Language.txt"; }

    // The row's text in the localization module's current language (simplified Chinese while there is
    // no localization module).
    const std::string& GetLanguage(const Tab_Language& row) const;
    // The row's text in a language: the languages with a column give their own, every other language
    // (simplified Chinese included) the simplified-Chinese column.
    static const std::string& GetLanguage(const Tab_Language& row, LanguageType language);

    // The text of the id; the id in decimal digits when it is missing.
    std::string GetString(std::int32_t id) const;
    // The text used as a "{0}"-style format; a missing id gives the id without formatting.
    std::string GetString(std::int32_t id, std::span<const std::string> args) const;
    template <class... Args>
    requires(sizeof...(Args) > 0) std::string GetString(std::int32_t id, const Args&... args)
    const {
        const std::string texts[] = {ToText(args)...};
        return GetString(id, std::span<const std::string>(texts, sizeof...(Args)));
    }
};

} // namespace brumbix
