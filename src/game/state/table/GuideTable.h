#pragma once

#include "framework/core/table/TableData.h"
#include "framework/core/table/TableLoader.h"

#include <cstdint>
#include <string>

namespace brumbix {

// One tutorial step ("Tables/Guide.txt").
class Tab_Guide final : public TableData {
public:
    static void ReadTable(const TableRow& row, TableMap<Tab_Guide>& tableMap);

    std::int32_t Id() const { return m_Id; }
    // 1 force, 2 weak, 3 high-level force.
    std::int32_t GuideType() const { return m_GuideType; }
    std::int32_t GuideGroup() const { return m_GuideGroup; }
    bool NextStep() const { return m_NextStep; }
    std::int32_t Sort() const { return m_Sort; }
    std::int32_t UINormal() const { return m_UINormal; }
    // The target key: the window or widget class name, "_", the object name.
    const std::string& Target() const { return m_Target; }
    std::int32_t HandPosition() const { return m_HandPosition; }
    std::int32_t ShowStyle() const { return m_ShowStyle; }
    // Empty or "0" opens the step at once; otherwise an item list of conditions.
    const std::string& UnlockItem() const { return m_UnlockItem; }
    bool Open() const { return m_Open; }
    std::int32_t Offset() const { return m_Offset; }
    // 1 finishes the tutorial, 2 marks the resume point of its group, 3 shows after the tutorial.
    std::int32_t FinishEvent() const { return m_FinishEvent; }
    bool SingleTrigger() const { return m_SingleTrigger; }
    std::int32_t TextGuide() const { return m_TextGuide; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_GuideType = 0;
    std::int32_t m_GuideGroup = 0;
    bool m_NextStep = false;
    std::int32_t m_Sort = 0;
    std::int32_t m_UINormal = 0;
    std::string m_Target;
    std::int32_t m_HandPosition = 0;
    std::int32_t m_ShowStyle = 0;
    std::string m_UnlockItem;
    bool m_Open = false;
    std::int32_t m_Offset = 0;
    std::int32_t m_FinishEvent = 0;
    bool m_SingleTrigger = false;
    std::int32_t m_TextGuide = 0;
};

class Guide_TableLoader final : public TableLoader<Tab_Guide> {
public:
    std::string GetTableName() const override { return "Tables/Guide.txt"; }
};

} // namespace brumbix
