#pragma once

#include "host/animation/StateMachineBehaviour.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

namespace brumbix {

enum class EActionType : int { None = 0, RandomIdle = 1, RandomAction = 2 };

struct RandomAction {
    int ActionId = 0;
    int Weight = 0;
};

// On a state of the vehicle's animator: picks the next action by weight when the state is entered, sets
// "Action" to 0, plays the state's sound, and (after a delay for RandomAction states) sets the picked
// action once the state's clip has played through. Its timer ends with it.
//
// Fields: "actionType" (0, 1, 2), "delayTime" (ms), "sound" (a Sound table id, 0 for none), "actions":
// [[actionId, weight], ...].
class ActionParamBehaviour final : public host::StateMachineBehaviour {
public:
    static constexpr int kNoTimer = INT_MIN;
    // Milliseconds a finished role waits between its jumps and attacks.
    static constexpr std::uint32_t kFinishedDelay = 60000;
    static constexpr int kFinishedPickRange = 3999;

    // A uniform integer in [0, n): the game's random source unless set (tests seed their own).
    using RandomSource = std::function<int(int n)>;
    static void SetRandomSource(RandomSource source);
    static int RandomRange(int n);

    ActionParamBehaviour() = default;
    ActionParamBehaviour(const ActionParamBehaviour& other);
    ActionParamBehaviour& operator=(const ActionParamBehaviour&) = delete;
    ~ActionParamBehaviour() override;

    std::unique_ptr<host::StateMachineBehaviour> Clone() const override;
    [[nodiscard]] host::Result<void> Read(const nlohmann::json& fields) override;
    void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& info) override;
    void OnStateUpdate(host::Animator& animator, const host::AnimatorStateInfo& info) override;

    // The weighted pick into m_NextActionId (0 when the walk finds nothing).
    void OnRandomIdle();
    void OnRandomAction();
    void CloseTimer();
    void CalculationWidget();

    int MaxWidget = 0;
    int m_SoundDefine = 0;
    EActionType m_ActionType = EActionType::None;
    std::uint32_t m_DelayTime = 0;
    std::vector<RandomAction> ArrRandomAction;
    int m_NextActionId = 0;
    bool m_AnimationFinsih = false;
    int lateTimer = kNoTimer;

private:
    void Pick();
    void StartTimer(std::uint32_t delay);
};

} // namespace brumbix
