/*
 * Picks a weighted random action when an animator state is entered and writes it to the animator
 * later, once the state's clip has played through. Read fills the settings and Clone passes them
 * on, while each instance keeps its own pick, flag and timer. On entry the pick goes into
 * m_NextActionId; m_AnimationFinsih then decides when OnStateUpdate may write it. A RandomIdle
 * state raises that flag at once, a RandomAction state only when its timer fires.
 */
#include "game/flow/human/ActionParamBehaviour.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "game/flow/sound/SoundManagerExtend.h"
#include "game/state/config/Constant.h"
#include "game/state/game/GameModel.h"
#include "host/animation/Animator.h"

#include <random>
#include <tuple>

namespace brumbix {

namespace {

// A function-local static is built on first use, so the source can be set or read during static
// initialisation of other files. While it is empty, RandomRange uses its own engine.
ActionParamBehaviour::RandomSource& Source() {
    static ActionParamBehaviour::RandomSource source;
    return source;
}

// The initialiser runs for its side effect: the type is registered by name before anything asks
// for it.
const bool kRegistered = [] {
    host::StateMachineBehaviours::Register("ActionParamBehaviour",
                                           [] { return std::make_unique<ActionParamBehaviour>(); });
    return true;
}();

bool Timers() {
    return GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Timer);
}

} // namespace

void ActionParamBehaviour::SetRandomSource(RandomSource source) {
    Source() = std::move(source);
}

int ActionParamBehaviour::RandomRange(int n) {
    // An empty action list gives a range of 0; without this check the distribution would get the
    // bounds 0 and -1, which is undefined behaviour.
    if (n <= 0) {
        return 0;
    }
    if (Source()) {
        return Source()(n);
    }
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
}

// Copies the settings only. The pick, the flag and the timer id start at their defaults, because a
// copied lateTimer would let the copy's destructor remove the original's timer.
ActionParamBehaviour::ActionParamBehaviour(const ActionParamBehaviour& other)
    : host::StateMachineBehaviour(), MaxWidget(other.MaxWidget), m_SoundDefine(other.m_SoundDefine),
      m_ActionType(other.m_ActionType), m_DelayTime(other.m_DelayTime),
      ArrRandomAction(other.ArrRandomAction) {
    (void)kRegistered;
}

// The timer's callback captures this, so it must be gone before the object is.
ActionParamBehaviour::~ActionParamBehaviour() {
    CloseTimer();
}

std::unique_ptr<host::StateMachineBehaviour> ActionParamBehaviour::Clone() const {
    return std::make_unique<ActionParamBehaviour>(*this);
}

host::Result<void> ActionParamBehaviour::Read(const nlohmann::json& fields) {
    const auto number = [&](const char* key, long long low, long long high,
                            long long& out) -> host::Result<void> {
        const auto found = fields.find(key);
        // A missing key is not an error: the caller's variable keeps its 0.
        if (found == fields.end()) {
            return {};
        }
        if (!found->is_number_integer() || found->get<long long>() < low || found->get<long long>() > high) {
            return host::Fail(std::string("ActionParamBehaviour \"") + key +
                              "\" must be a whole number from " + std::to_string(low) + " to " +
                              std::to_string(high));
        }
        out = found->get<long long>();
        return {};
    };
    long long type = 0;
    long long delay = 0;
    long long sound = 0;
    for (auto [key, low, high, out] :
         {std::tuple{"actionType", 0LL, 2LL, &type}, std::tuple{"delayTime", 0LL, 3600000LL, &delay},
          std::tuple{"sound", 0LL, static_cast<long long>(INT_MAX), &sound}}) {
        if (host::Result<void> read = number(key, low, high, *out); !read) {
            return read;
        }
    }
    // Reached only when all three numbers have passed, so a bad number leaves the earlier ones in
    // place. The range 0 to 2 also guarantees that the cast gives a named EActionType.
    m_ActionType = static_cast<EActionType>(type);
    m_DelayTime = static_cast<std::uint32_t>(delay);
    m_SoundDefine = static_cast<int>(sound);
    ArrRandomAction.clear();
    if (const auto actions = fields.find("actions"); actions != fields.end()) {
        for (const nlohmann::json& a : *actions) {
            if (!a.is_array() || a.size() != 2 || !a[0].is_number_integer() || !a[1].is_number_integer() ||
                a[1].get<int>() < 0) {
                return host::Fail("ActionParamBehaviour \"actions\" must be [actionId, weight] pairs with "
                                  "weights of 0 or more");
            }
            ArrRandomAction.push_back({a[0].get<int>(), a[1].get<int>()});
        }
    }
    // Pick draws from MaxWidget, so the sum must be taken again whenever ArrRandomAction changes.
    CalculationWidget();
    return {};
}

void ActionParamBehaviour::CalculationWidget() {
    MaxWidget = 0;
    for (const RandomAction& action : ArrRandomAction) {
        MaxWidget += action.Weight;
    }
}

// Walks the list, taking each weight off the draw until it falls inside one. With weights 30 and
// 70 the draw is 0 to 99: 45 misses the first, becomes 15 and picks the second. A weight of 0 is
// never picked, and an empty list leaves m_NextActionId as it was.
void ActionParamBehaviour::Pick() {
    int r = RandomRange(MaxWidget);
    for (const RandomAction& action : ArrRandomAction) {
        if (r < action.Weight) {
            m_NextActionId = action.ActionId;
            return;
        }
        r -= action.Weight;
    }
}

void ActionParamBehaviour::OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo&) {
    m_NextActionId = 0;
    if (m_ActionType == EActionType::RandomAction) {
        OnRandomAction();
    } else if (m_ActionType == EActionType::RandomIdle) {
        OnRandomIdle();
    }
    animator.SetInteger(animator.ParameterName(), 0);
    if (m_SoundDefine > 0 && GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Sound)) {
        SoundManagerExtend::PlaySound(GameEntry::Sound(), m_SoundDefine);
    }
}

void ActionParamBehaviour::OnStateUpdate(host::Animator& animator, const host::AnimatorStateInfo& info) {
    // A normalizedTime of 1 is one full pass of the clip. Clearing the flag makes each pick reach
    // the animator once, not on every later frame.
    if (m_AnimationFinsih && info.normalizedTime >= 1.0f) {
        m_AnimationFinsih = false;
        animator.SetInteger(animator.ParameterName(), m_NextActionId);
    }
}

void ActionParamBehaviour::OnRandomIdle() {
    m_AnimationFinsih = true;
    Pick();
}

void ActionParamBehaviour::OnRandomAction() {
    // In these cases there is neither a pick nor a timer, and m_NextActionId keeps the 0 that
    // OnStateEnter gave it.
    if (Constant::IsRoleCombineAnim || m_DelayTime == 0 || ArrRandomAction.empty()) {
        return;
    }
    m_AnimationFinsih = false;
    const GameModel* game = GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Model)
                                ? GameEntry::Model().GetModel<GameModel>()
                                : nullptr;
    // A finished role ignores the configured weights and delay. The draw is 0 to 3998: an odd one
    // such as 7 gives 3 (Jump), an even one such as 8 gives 6 (Attack).
    if (game != nullptr && game->IsCurrentRoleFinish()) {
        const int r = RandomRange(kFinishedPickRange);
        m_NextActionId = r % 2 == 1 ? 3 : 6;
        StartTimer(kFinishedDelay);
        return;
    }
    Pick();
    StartTimer(m_DelayTime);
}

void ActionParamBehaviour::StartTimer(std::uint32_t delay) {
    // Entering the state again replaces the pending timer, so an older one can't raise the flag
    // early.
    CloseTimer();
    if (!Timers()) {
        return;
    }
    lateTimer = GameEntry::Timer().AddTimer(this, delay, [this] {
        // Forgetting the id here keeps a later CloseTimer from removing a timer that has already
        // fired.
        lateTimer = kNoTimer;
        m_AnimationFinsih = true;
    });
}

void ActionParamBehaviour::CloseTimer() {
    // When the timer module is already gone, as it may be at shutdown, the id is just dropped.
    if (lateTimer != kNoTimer && Timers()) {
        GameEntry::Timer().Remove(lateTimer);
    }
    lateTimer = kNoTimer;
}

} // namespace brumbix
