/*
 * Runs procedures as states of one machine that the FSM module creates and destroys; this class
 * keeps only a pointer to it. Initialize must come first, directly or through InitializeByName,
 * and neither starts a procedure: that takes a separate Start. The other operations reach the
 * machine through Machine(), which throws while the pointer is null.
 */
#include "framework/core/procedure/ProcedureManager.h"

#include "framework/core/base/GameException.h"
#include "framework/core/fsm/FsmManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/typelookup/TypeRegistry.h"

#include <utility>

namespace brumbix {

ProcedureManager& GameEntry::Procedure() {
    // The cast is unchecked, so the module factory must have put a ProcedureManager in this slot.
    return static_cast<ProcedureManager&>(Slot(ModuleSlot::Procedure));
}

void ProcedureManager::Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures) {
    Fsm<ProcedureManager>::States states;
    states.reserve(procedures.size());
    for (auto& procedure : procedures) {
        states.push_back(std::move(procedure));
    }
    // Assigned only once CreateFsm returns, so a throw there leaves the old pointer value.
    procedureFSM = &GameEntry::FSM().CreateFsm(this, std::move(states));
}

bool ProcedureManager::InitializeByName(const std::vector<std::string>& typeNames,
                                        std::string_view entranceTypeName) {
    LoggerManager& log = GameEntry::Logger();
    std::vector<std::unique_ptr<ProcedureBase>> procedures;
    bool hasEntrance = false;
    for (const std::string& name : typeNames) {
        if (name.empty() || !TypeRegistry<ProcedureBase>::Contains(name)) {
            log.Error("Can not find procedure type '{0}'.", name);
            continue;
        }
        std::unique_ptr<ProcedureBase> procedure = TypeRegistry<ProcedureBase>::Create(name);
        if (!procedure) {
            log.Error("Can not create procedure instance '{0}'.", name);
            continue;
        }
        // Counts only after creation succeeds: with names A and B and entrance B, a failed B
        // leaves this false, and the call returns false although A was built.
        hasEntrance = hasEntrance || name == entranceTypeName;
        procedures.push_back(std::move(procedure));
    }
    // Tested before Initialize, so a missing entrance creates no machine and the built procedures
    // are freed on return.
    if (!hasEntrance) {
        log.Error("Entrance procedure is invalid.");
        return false;
    }
    try {
        Initialize(std::move(procedures));
    } catch (const GameException& e) {
        log.Error(e.what());
        return false;
    }
    return true;
}

IFsm<ProcedureManager>& ProcedureManager::Machine() const {
    if (procedureFSM == nullptr) {
        throw GameException("You must initialize procedure first.");
    }
    return *procedureFSM;
}

void ProcedureManager::Start(int procedureId, ObjectRef userData) {
    Machine().Start(procedureId, userData);
}

void ProcedureManager::Change(int procedureId, ObjectRef userData) {
    Machine().Change(procedureId, userData);
}

bool ProcedureManager::HasProcedure(int procedureId) const {
    return Machine().HasState(procedureId);
}

ProcedureBase* ProcedureManager::GetProcedure(int procedureId) const {
    // A null state stays null through the cast.
    return dynamic_cast<ProcedureBase*>(Machine().GetState(procedureId));
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    return dynamic_cast<ProcedureBase*>(Machine().CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const {
    return Machine().CurrentStateTime();
}

void ProcedureManager::Shutdown() {
    if (procedureFSM != nullptr) {
        GameEntry::FSM().DestroyFsm(procedureFSM);
        // Cleared so that a second Shutdown does nothing and later operations throw instead of
        // using the destroyed machine.
        procedureFSM = nullptr;
    }
}

} // namespace brumbix
