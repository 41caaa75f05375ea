#pragma once

#include <string>

namespace brumbix {

// A snapshot of one type's pool.
struct ReferencePoolInfo {
    std::string TypeName;
    int UnusedReferenceCount = 0;
    int UsingReferenceCount = 0;
    int AcquireReferenceCount = 0;
    int ReleaseReferenceCount = 0;
    int AddReferenceCount = 0;
    int RemoveReferenceCount = 0;
};

} // namespace brumbix
