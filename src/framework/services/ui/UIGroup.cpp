/*
 * Collects window descriptors, compared by address, as UIManager opens windows of the group, and
 * closes those still showing when the group's leader is closed.
 */
#include "framework/services/ui/UIGroup.h"

#include "framework/services/ui/UIManager.h"

#include <algorithm>

namespace brumbix {

UIGroup* UIGroup::Init(std::string_view groupName, UIManager& manager) {
    Name = groupName;
    Manager = &manager;
    return this;
}

void UIGroup::Add(const UIPathData& pathData) {
    if (std::find(MemberList.begin(), MemberList.end(), &pathData) == MemberList.end()) {
        MemberList.push_back(&pathData);
    }
}

void UIGroup::Close() {
    if (Manager == nullptr) {
        return;
    }
    // A copy: closing runs window hooks, which may open windows of this group.
    const std::vector<const UIPathData*> members = MemberList;
    for (const UIPathData* member : members) {
        // A member that does not show is skipped, which also spares the host a CloseWindow call
        // for it.
        if (Manager->IsUIShow(*member)) {
            Manager->CloseWindow(*member);
        }
    }
}

void UIGroup::Clear() {
    Name.clear();
    MemberList.clear();
    Manager = nullptr;
}

} // namespace brumbix
