/*
 * Describes one sound's playback settings and the loader that names their table.
 */
#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One sound or music track ("Tables/Sound.txt"), played by its id.
class Tab_Sound final : public TableData {
public:
    // As a static member it can fill the private fields directly. There are no setters, so nothing
    // outside the class changes a row once it is in the table.
    static void ReadTable(const TableRow& row, TableMap<Tab_Sound>& tableMap);

    std::int32_t Id() const { return m_Id; }
    const std::string& AssetPath() const { return m_AssetPath; }
    // "Music", "Sound" or "UISound".
    const std::string& GroupName() const { return m_GroupName; }
    std::int32_t Priority() const { return m_Priority; }
    bool Loop() const { return m_Loop; }
    float Volume() const { return m_Volume; }

private:
    std::int32_t m_Id = 0;
    std::string m_AssetPath;
    std::string m_GroupName;
    std::int32_t m_Priority = 0;
    bool m_Loop = false;
    float m_Volume = 0;
};

// Adds no search of its own, as sounds are found by id and not by path or group.
class Sound_TableLoader final : public TableLoader<Tab_Sound> {
public:
    std::string GetTableName() const override { return "Tables/Sound.txt"; }
};

} // namespace brumbix
