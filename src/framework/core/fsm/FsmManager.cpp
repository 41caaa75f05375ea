/*
 * Keeps the machines in a list searched by key and steps them from a snapshot, so hooks may create
 * or destroy machines during a step. Both DestroyFsm overloads and Shutdown go through DestroyAt,
 * which shuts a machine down and moves it to m_Destroyed. Update empties that list when it ends,
 * so a pointer in the snapshot stays valid for the whole step.
 */
#include "framework/core/fsm/FsmManager.h"

#include "framework/core/base/GameException.h"
#include "framework/core/registry/GameEntry.h"

namespace brumbix {

// The cast is unchecked, so this slot must hold an FsmManager.
FsmManager& GameEntry::FSM() {
    return static_cast<FsmManager&>(Slot(ModuleSlot::FSM));
}

FsmManager::~FsmManager() = default;

std::string FsmManager::Key(const std::string& ownerTypeName, std::string_view name) {
    if (name.empty()) {
        return ownerTypeName;
    }
    std::string key = ownerTypeName;
    key += '.';
    key += name;
    return key;
}

FsmBase* FsmManager::Find(std::string_view key) const {
    for (const Entry& entry : m_Fsms) {
        if (entry.Key == key) {
            return entry.Fsm.get();
        }
    }
    return nullptr;
}

void FsmManager::Add(std::string key, std::unique_ptr<FsmBase> fsm) {
    // Copied first, because the next line moves key away.
    fsm->m_Key = key;
    m_Fsms.push_back(Entry{std::move(key), std::move(fsm)});
}

FsmBase* FsmManager::GetFsm(const std::type_info& ownerType, std::string_view name) const {
    return Find(Key(FullTypeName(ownerType), name));
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
    std::vector<FsmBase*> results;
    GetAllFsms(results);
    return results;
}

void FsmManager::GetAllFsms(std::vector<FsmBase*>& results) const {
    results.clear();
    for (const Entry& entry : m_Fsms) {
        results.push_back(entry.Fsm.get());
    }
}

bool FsmManager::DestroyFsm(const std::type_info& ownerType, std::string_view name) {
    const std::string key = Key(FullTypeName(ownerType), name);
    for (std::size_t i = 0; i < m_Fsms.size(); ++i) {
        if (m_Fsms[i].Key == key) {
            return DestroyAt(i);
        }
    }
    return false;
}

// Matches by address alone; a machine that is not in the list gives false.
bool FsmManager::DestroyFsm(FsmBase* fsm) {
    if (fsm == nullptr) {
        throw GameException("FSM is invalid.");
    }
    for (std::size_t i = 0; i < m_Fsms.size(); ++i) {
        if (m_Fsms[i].Fsm.get() == fsm) {
            return DestroyAt(i);
        }
    }
    return false;
}

bool FsmManager::DestroyAt(std::size_t index) {
    FsmBase* fsm = m_Fsms[index].Fsm.get();
    // Runs while the machine is still listed, so its exit hooks can still find it by key.
    fsm->Shutdown();
    // Found again: the states' exit hooks may have created or destroyed machines.
    for (auto it = m_Fsms.begin(); it != m_Fsms.end(); ++it) {
        if (it->Fsm.get() == fsm) {
            // Its own hooks may be on the stack (a state destroying its machine), so it is freed after
            // the next frame step.
            m_Destroyed.push_back(std::move(it->Fsm));
            m_Fsms.erase(it);
            break;
        }
    }
    return true;
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    m_TempFsms.clear();
    for (const Entry& entry : m_Fsms) {
        m_TempFsms.push_back(entry.Fsm.get());
    }
    // Frees the destroyed machines from a destructor, so it happens even when a state throws out
    // of the loop.
    struct EndStep {
        FsmManager& Manager;
        ~EndStep() { Manager.m_Destroyed.clear(); }
    } end{*this};
    // A machine created during this loop is not in the snapshot and gets its first step next
    // frame. One destroyed during it is still allocated, so IsDestroyed can be asked.
    for (FsmBase* fsm : m_TempFsms) {
        if (!fsm->IsDestroyed()) {
            fsm->Update(elapseSeconds, realElapseSeconds);
        }
    }
}

void FsmManager::Shutdown() {
    // Tests the list again each time, so machines created by exit hooks are destroyed too. They
    // stay in m_Destroyed until another Update or the manager's own end.
    while (!m_Fsms.empty()) {
        DestroyAt(0);
    }
    m_TempFsms.clear();
}

} // namespace brumbix
