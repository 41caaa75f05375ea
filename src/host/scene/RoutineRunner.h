#pragma once

#include "host/scene/Routine.h"

#include <cstddef>
#include <vector>

namespace brumbix::host {

class World;

// Runs the routines of one world's components. It owns their frames; a routine ends when its body
// returns, when it is stopped, or when its owner leaves the active hierarchy or is destroyed.
class RoutineRunner {
public:
    explicit RoutineRunner(World& world) : m_World(world) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAll(Component& owner);

    // The frame pass (after the component updates) and the end-of-frame pass.
    void ResumeFramePass();
    void ResumeEndOfFramePass();

    std::size_t RunningCount() const { return m_Active.size() - m_Holes; }
    World& GetWorld() const { return m_World; }
    bool InEndOfFramePass() const { return m_InEndOfFramePass; }

    // Ends every routine without running anything more of it (the world is going away).
    void Clear();

private:
    bool IsReady(const RoutineState& state, bool endOfFramePass) const;
    void Step(RoutineState& state);
    void Finish(RoutineState& state);
    void Compact();

    World& m_World;
    std::vector<RoutineState*> m_Active;
    std::size_t m_Holes = 0;
    bool m_InEndOfFramePass = false;
};

} // namespace brumbix::host
