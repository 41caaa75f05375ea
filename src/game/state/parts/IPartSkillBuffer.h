#pragma once

#include <cstdint>

namespace brumbix {

// The production multiplier the skills give a part. The skill model gives it, and the parts reach it
// through here so that they need not see the skill model, which reads the parts.
class IPartSkillBuffer {
public:
    // The product of the factors of every skill of the role and part, locked or not; 1 without any.
    virtual double GetPartSkillBuffer(std::int32_t role, std::int32_t part) const = 0;

    // The registry's skill model, looked up now (never keep it); null when there is none. SkillModel,
    // which implements it, defines it.
    static const IPartSkillBuffer* Current();

protected:
    ~IPartSkillBuffer() = default;
};

} // namespace brumbix
