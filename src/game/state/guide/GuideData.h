#pragma once

#include "framework/core/json/RecordWriter.h"
#include "framework/core/model/DataBase.h"
#include "game/state/task/TaskLogicData.h"
#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace brumbix {

class Tab_Guide;

// One tutorial step (record id = its Guide row): open once its condition is met, finished for good once
// done if it triggers once; any other step closes when done and waits for its condition again. It points
// at an on-screen object, once that object is registered.
class GuideData final : public DataBase<std::int32_t> {
public:
    // The row's FinishEvent: finishing the step finishes the tutorial; the step is where its group resumes
    // after a restart; the step still shows after the tutorial.
    static constexpr std::int32_t kFinishTutorial = 1;
    static constexpr std::int32_t kResumePoint = 2;
    static constexpr std::int32_t kAfterTutorial = 3;

    void UpdateData(const JsonData& jsonData) override;
    // Binds the row, arms the opening condition and shows or hides the target by IsOpen.
    void InitTableData() override;
    void ClearData() override;
    void WriteData(JsonData& jsonData) const override;
    // The saved fields, in order, to either writer (RecordWriter or JsonFieldWriter).
    template <class Out>
    void WriteFields(Out& out) const {
        out("IsFinish", m_IsFinish);
        out("IsOpen", m_IsOpen);
    }

    bool IsFinish() const { return m_IsFinish; }
    bool IsOpen() const { return m_IsOpen; }

    // Starts watching the opening condition, unless the step is finished or open: an empty or "0"
    // condition opens it at once.
    void RegisterTask();
    // The condition is met.
    void FinishTask(std::int32_t taskId);
    // A role can (count above 0) or can no longer be unlocked.
    void FinishRoleUnlock(std::int32_t count);
    // The player completed the step.
    void FinishGuide();
    // Shows or hides the target when the row's ShowStyle is above 1.
    void RefreshGuideObjectActive(bool value);
    void RegisterGuideObject(host::GameObject* target);
    void Reset(host::GameObject* target) { RegisterGuideObject(target); }
    // Stops watching the condition; the model calls it while the trackers still run.
    void ReleaseTask() { m_Tracker.Release(); }

    void InitTable(const Tab_Guide* row);
    void SetIsOpen(bool isOpen, bool isFinish) {
        m_IsOpen = isOpen;
        m_IsFinish = isFinish;
    }
    void RegisterCallback(std::function<void()> callback) { Callback = std::move(callback); }

    const Tab_Guide* GetTableData() const { return m_GuideTable; }
    std::int32_t GetSort() const;
    std::int32_t GetGuideType() const;
    std::int32_t GetUINormal() const;
    std::int32_t GetGuideStyle() const;
    std::int32_t GetGuideHandPosition() const;
    std::int32_t GetOffsetX() const;
    std::int32_t FinishEvent() const;
    bool GetNextStep() const;
    bool SingleTrigger() const;
    std::string GetGuideKey() const;
    // 1 without a row.
    std::int32_t GetGuideText() const;
    // The class name of the window or widget that holds the target.
    const std::string& GetUIName() const { return m_BaseUIName; }
    host::GameObject* GetGuideTarget() const { return m_GuideTarget.Get(); }

    // Run after the step finishes; set by its group.
    std::function<void()> Callback;

private:
    void Save();
    void SendFinishEvent() const;

    bool m_IsFinish = false;
    bool m_IsOpen = false;
    const Tab_Guide* m_GuideTable = nullptr;
    host::Handle<host::GameObject> m_GuideTarget;
    std::string m_BaseUIName;
    TaskHandle m_Tracker;
};

} // namespace brumbix
