#pragma once

#include "host/scene/Component.h"

#include <string>
#include <vector>

namespace brumbix {

class ProcedureBase;

// Builds the game's procedures from their class names when created and hands them to the procedure
// module; the machine is started by the launch scene.
class ProcedureComponent final : public host::CopyableComponent<ProcedureComponent> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    const std::vector<std::string>& AvailableProcedureTypeNames() const {
        return m_AvailableProcedureTypeNames;
    }
    ProcedureBase* CurrentProcedure() const;

protected:
    void OnCreate() override;

private:
    std::vector<std::string> m_AvailableProcedureTypeNames;
    std::string m_EntranceProcedureTypeName;
};

} // namespace brumbix
