#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/fsm/IFsm.h"
#include "framework/core/procedure/ProcedureBase.h"
#include "framework/core/registry/GameModule.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// Runs the procedures as the states of one machine owned by this module: exactly one is current, and
// procedures hand over to one another by id. Every operation before Initialize throws GameException.
class ProcedureManager final : public GameModule {
public:
    // Creates the procedure machine with these procedures as its states.
    void Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);
    // Builds one procedure of each named class (TypeRegistry<ProcedureBase>) and initialises the module
    // with them, when the entrance class is among them. Failures are logged; false when not initialised.
    bool InitializeByName(const std::vector<std::string>& typeNames, std::string_view entranceTypeName);

    void Start(int procedureId, ObjectRef userData = {});
    void Change(int procedureId, ObjectRef userData = {});
    bool HasProcedure(int procedureId) const;
    // Null when absent.
    ProcedureBase* GetProcedure(int procedureId) const;
    // Null before the machine starts.
    ProcedureBase* CurrentProcedure() const;
    // Scaled seconds spent in the current procedure.
    float CurrentProcedureTime() const;

    void Shutdown() override;

private:
    IFsm<ProcedureManager>& Machine() const;

    IFsm<ProcedureManager>* procedureFSM = nullptr;
};

} // namespace brumbix
