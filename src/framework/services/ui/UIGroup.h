#pragma once

#include "framework/core/pool/IReference.h"

#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

class UIManager;
class UIPathData;

// Windows that close with their leader, the window named like the group. Pooled.
class UIGroup final : public IReference {
public:
    UIGroup* Init(std::string_view groupName, UIManager& manager);
    // Appends a member unless it is one already.
    void Add(const UIPathData& pathData);
    // Closes every member that shows, in order.
    void Close();
    void Clear() override;

    std::string Name;
    std::vector<const UIPathData*> MemberList;
    UIManager* Manager = nullptr;
};

} // namespace brumbix
