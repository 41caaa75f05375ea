#pragma once

#include "framework/core/pool/IReference.h"

#include <cstdint>
#include <vector>

namespace brumbix {

class GuideData;

// One group of tutorial steps, run in their Sort order. Pooled; it points at steps the guide model owns.
class GuideGroupInfo final : public IReference {
public:
    void Init(std::int32_t groupId, std::int32_t guideType);
    // Also lets go of the steps' callbacks into this group.
    void Clear() override;

    std::int32_t GroupId() const { return m_GroupId; }
    std::int32_t GuideType() const { return m_GuideType; }
    const std::vector<GuideData*>& GuideList() const { return m_GuideList; }
    std::int32_t CurrentIndex() const { return m_CurrentIndex; }

    // Appends the step; finishing it moves the group on.
    void AddGuideData(GuideData* step);
    void Sort();
    // Every step finished; an empty group counts as finished.
    bool IsFinish() const;
    // The step the group is at; null past the end.
    GuideData* GetGuideData() const;
    // Moves on when the group's first step triggers once.
    void FinishGuideStep();
    // Resumes at the first unfinished step when it is a resume point; else the group replays from its
    // first step.
    void InitGuideIdx();
    // The first unfinished step shows only after the tutorial; false when all are finished.
    bool IsGuideNotContinue() const;
    // 2 when the group has steps, else 0.
    std::int32_t GetGuideType() const { return m_GuideList.empty() ? 0 : 2; }

private:
    GuideData* FirstUnfinished() const;

    std::int32_t m_GroupId = 0;
    std::int32_t m_GuideType = 0;
    std::vector<GuideData*> m_GuideList;
    std::int32_t m_CurrentIndex = 0;
};

} // namespace brumbix
