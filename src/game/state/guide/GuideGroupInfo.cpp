/*
 * Tracks how far one group of tutorial steps has come. The owner calls Init, adds the steps and
 * then calls Sort, since the index counts positions in the sorted list. Each added step carries a
 * callback into the group, which can advance the index when the step finishes.
 */
#include "game/state/guide/GuideGroupInfo.h"

#include "game/state/guide/GuideData.h"

#include <algorithm>

namespace brumbix {

void GuideGroupInfo::Init(std::int32_t groupId, std::int32_t guideType) {
    m_GroupId = groupId;
    m_GuideType = guideType;
    m_CurrentIndex = 0;
}

void GuideGroupInfo::Clear() {
    // The callbacks capture this group, so they are dropped as it is cleared; a step left with one
    // would move whatever group the pooled object serves next.
    for (GuideData* step : m_GuideList) {
        step->Callback = nullptr;
    }
    m_GroupId = 0;
    m_GuideType = 0;
    m_GuideList.clear();
    m_CurrentIndex = 0;
}

void GuideGroupInfo::AddGuideData(GuideData* step) {
    step->RegisterCallback([this]() { FinishGuideStep(); });
    m_GuideList.push_back(step);
}

void GuideGroupInfo::Sort() {
    if (m_GuideList.size() > 1) {
        std::stable_sort(m_GuideList.begin(), m_GuideList.end(),
                         [](const GuideData* a, const GuideData* b) { return a->GetSort() < b->GetSort(); });
    }
}

bool GuideGroupInfo::IsFinish() const {
    return std::all_of(m_GuideList.begin(), m_GuideList.end(),
                       [](const GuideData* step) { return step->IsFinish(); });
}

GuideData* GuideGroupInfo::GetGuideData() const {
    // With three steps the index can run to 3, where the group has no current step and null comes
    // back.
    return m_CurrentIndex >= 0 && static_cast<std::size_t>(m_CurrentIndex) < m_GuideList.size()
               ? m_GuideList[static_cast<std::size_t>(m_CurrentIndex)]
               : nullptr;
}

void GuideGroupInfo::FinishGuideStep() {
    if (!m_GuideList.empty() && m_GuideList.front()->SingleTrigger()) {
        ++m_CurrentIndex;
    }
}

GuideData* GuideGroupInfo::FirstUnfinished() const {
    const auto it = std::find_if(m_GuideList.begin(), m_GuideList.end(),
                                 [](const GuideData* step) { return !step->IsFinish(); });
    return it != m_GuideList.end() ? *it : nullptr;
}

void GuideGroupInfo::InitGuideIdx() {
    const auto it = std::find_if(m_GuideList.begin(), m_GuideList.end(),
                                 [](const GuideData* step) { return !step->IsFinish(); });
    // With steps one and two finished and step three a resume point, the index becomes 2. If step
    // three is not one, the index stays where it was, which is 0 after Init.
    if (it != m_GuideList.end() && it != m_GuideList.begin() &&
        (*it)->FinishEvent() == GuideData::kResumePoint) {
        m_CurrentIndex = static_cast<std::int32_t>(it - m_GuideList.begin());
    }
}

bool GuideGroupInfo::IsGuideNotContinue() const {
    const GuideData* step = FirstUnfinished();
    return step != nullptr && step->FinishEvent() == GuideData::kAfterTutorial;
}

} // namespace brumbix
