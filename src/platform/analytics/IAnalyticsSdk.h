#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brumbix {

// The analytics service's SDK as the game calls it: a start, a logging switch, and named events with
// string attributes in order.
class IAnalyticsSdk {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAnalyticsSdk() = default;

    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void Event(const std::string& name, const Attributes& attributes) = 0;
};

} // namespace brumbix
