#pragma once

#include "framework/core/model/Pooled.h"
#include "framework/core/model/RecordModel.h"
#include "game/state/guide/GuideData.h"
#include "game/state/guide/GuideGroupInfo.h"
#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// The tutorial (module Guide): one step per Guide row, in groups that run one after another, and the
// on-screen objects the steps point at. It picks the step to show now; the guide window shows it and
// reports when the player completes it. Across a prestige only the weak steps start over.
class GuideModel final : public ModelBaseInt<GuideData> {
public:
    EModuleType ModuleType() const override { return EModuleType::Guide; }

    // Builds the steps and groups from the Guide table and binds the steps whose targets are registered.
    void OnInit() override;
    void OnDeInit() override;
    void Clear() override;

    // Once at login after the records have loaded: each group resumes where it should, and the groups at
    // the front that are finished or show only after the tutorial are dropped.
    void InitGuideGroup();
    // The step to show now; null when there is none.
    GuideData* GetGuideData();
    // A forced step with a target is showing, held by the window or widget class named.
    bool IsGuiding(std::string_view senderClassName);
    // A step other than a weak one is to be shown.
    bool IsHaveForceGuide();
    // The account's tutorial is finished; true without an account.
    bool IsFinish() const;
    // A window or widget registers one of its objects under "<class name>_<object name>"; the steps that
    // point at that key are bound to it. The registration outlives the model's re-initialisation.
    void RegisterGuide(std::string_view senderClassName, host::GameObject* target);
    void RemoveGuide(std::string_view senderClassName, host::GameObject* target) {
        (void)senderClassName;
        (void)target;
    }

    // For a prestige: every step's state, the weak steps' cleared so they replay; nothing for a reset.
    std::string GetBackup(EBackupType eType) override;
    void RestoreFromBackup(std::string_view jsonStr) override;

    // How the tutorial asks the window manager whether a pop-up window is showing; without it none is.
    void SetShowPopCheck(std::function<bool()> isShowPop) { m_IsShowPop = std::move(isShowPop); }
    bool IsShowPop() const { return m_IsShowPop && m_IsShowPop(); }

    const std::vector<Pooled<GuideGroupInfo>>& ForceGuideGroups() const { return m_ForceGuideGroupList; }
    const std::vector<Pooled<GuideGroupInfo>>& HighLevelGuideGroups() const {
        return m_HighLevelGuideGroupList;
    }

private:
    // The current step of the first unfinished group, dropping finished groups from the front; null when
    // that step is not open. `isNew` tells whether the group is at its first step.
    static GuideData* FindExeGuide(std::vector<Pooled<GuideGroupInfo>>& groups, bool& isNew);
    void ReleaseGroups();

    std::vector<Pooled<GuideGroupInfo>> m_ForceGuideGroupList;
    std::vector<Pooled<GuideGroupInfo>> m_HighLevelGuideGroupList;
    std::map<std::string, host::Handle<host::GameObject>, std::less<>> m_GuideTarget;
    std::function<bool()> m_IsShowPop;
};

} // namespace brumbix
