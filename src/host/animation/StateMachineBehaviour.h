#pragma once

#include "host/Result.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace brumbix::host {

class Animator;

// Where the animator stands in a state when it calls a behaviour.
struct AnimatorStateInfo {
    int value = 0;               // the state's "Action" value
    float normalizedTime = 0.0f; // 1 each time its clip has played through once
};

// Code attached to a state of an animator's controller: told when the state is entered and on every
// update while it runs. Each animator holds copies of its own.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual std::unique_ptr<StateMachineBehaviour> Clone() const = 0;
    // Reads its fields from the controller; the reason when they do not read.
    [[nodiscard]] virtual Result<void> Read(const nlohmann::json& fields) = 0;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& info) {
        (void)animator;
        (void)info;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) {
        (void)animator;
        (void)info;
    }
};

// The closed list of behaviour kinds a controller may name.
namespace StateMachineBehaviours {
using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
void Register(std::string name, Factory factory);
// Null for a name not registered.
std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
} // namespace StateMachineBehaviours

} // namespace brumbix::host
