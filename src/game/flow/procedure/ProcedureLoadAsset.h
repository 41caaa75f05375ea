#pragma once

#include "framework/core/procedure/ProcedureBase.h"

#include <string>
#include <vector>

namespace brumbix {

// Preloads the main window and its two list windows, one after another, then hands over.
class ProcedureLoadAsset final : public ProcedureBase {
public:
    int Id() const override;

    void LoadUIAsset();
    void LoadUIFinish();
    const std::vector<std::string>& UIPathList() const { return m_UIPathList; }

protected:
    void OnEnter(ObjectRef userData) override;
    void OnExit() override;

private:
    // The windows by template name; the window table holds their descriptors.
    std::vector<std::string> m_UIPathList;
    std::size_t m_Index = 0;
};

} // namespace brumbix
