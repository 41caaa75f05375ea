#pragma once

#include "framework/core/fsm/Fsm.h"
#include "framework/core/fsm/FsmBase.h"
#include "framework/core/fsm/IFsm.h"
#include "framework/core/registry/GameModule.h"
#include "framework/core/utility/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace brumbix {

// Owns every state machine under a key (the owner type's full name, then a dot and the name when one is
// given) and steps the running ones every frame. A destroyed machine is freed only after the next frame
// step, so a state that destroys a machine (its own included) never runs on freed memory.
class FsmManager final : public GameModule {
public:
    FsmManager() = default;
    ~FsmManager() override;
    FsmManager(const FsmManager&) = delete;
    FsmManager& operator=(const FsmManager&) = delete;

    template <class T>
    IFsm<T>& CreateFsm(T* owner, typename Fsm<T>::States states) {
        return CreateFsm(std::string(), owner, std::move(states));
    }
    template <class T>
    IFsm<T>& CreateFsm(std::string name, T* owner, typename Fsm<T>::States states) {
        std::string key = Key(FullTypeName<T>(), name);
        if (Find(key) != nullptr) {
            throw GameException(Format("Already exist FSM '{0}'.", key));
        }
        auto fsm = std::make_unique<Fsm<T>>(std::move(name), owner, std::move(states));
        Fsm<T>& made = *fsm;
        Add(std::move(key), std::move(fsm));
        return made;
    }

    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return HasFsm(typeid(T), name);
    }
    bool HasFsm(const std::type_info& ownerType, std::string_view name = {}) const {
        return GetFsm(ownerType, name) != nullptr;
    }
    // Null when absent.
    template <class T>
    IFsm<T>* GetFsm(std::string_view name = {}) const {
        return dynamic_cast<IFsm<T>*>(GetFsm(typeid(T), name));
    }
    FsmBase* GetFsm(const std::type_info& ownerType, std::string_view name = {}) const;

    std::vector<FsmBase*> GetAllFsms() const;
    // Empties results, then fills it.
    void GetAllFsms(std::vector<FsmBase*>& results) const;

    // Shuts the machine down and removes it; false when there is none.
    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyFsm(typeid(T), name);
    }
    bool DestroyFsm(const std::type_info& ownerType, std::string_view name = {});
    bool DestroyFsm(FsmBase* fsm);

    int Count() const { return static_cast<int>(m_Fsms.size()); }

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    struct Entry {
        std::string Key;
        std::unique_ptr<FsmBase> Fsm;
    };

    static std::string Key(const std::string& ownerTypeName, std::string_view name);
    FsmBase* Find(std::string_view key) const;
    void Add(std::string key, std::unique_ptr<FsmBase> fsm);
    bool DestroyAt(std::size_t index);

    // m_Fsms, in creation order.
    std::vector<Entry> m_Fsms;
    std::vector<FsmBase*> m_TempFsms;
    // Destroyed machines, freed after the frame step.
    std::vector<std::unique_ptr<FsmBase>> m_Destroyed;
};

} // namespace brumbix
