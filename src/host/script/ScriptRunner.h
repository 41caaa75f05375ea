#pragma once

#include "host/scene/Vector2.h"
#include "host/script/Script.h"

#include <cstdint>
#include <string>

namespace brumbix::host {

class FrameTime;
class UiSystem;
class World;

// Plays a script into the widgets, one step per frame, with the mouse's pointer (0): a tap presses in
// one frame and lets go in the next; a drag presses, moves a little every frame, and lets go. A failed
// check, or an object that is missing or not active, stops the script with a message naming its line.
class ScriptRunner {
public:
    ScriptRunner(Script script, World& world, UiSystem& ui, const FrameTime& time);

    // Once per frame, before the game's update.
    void Step();

    bool Finished() const { return m_Next >= m_Script.commands.size() && !m_Busy; }
    bool Failed() const { return !m_Failure.empty(); }
    // "NAME:LINE: what went wrong"; empty while nothing has.
    const std::string& Failure() const { return m_Failure; }
    // The line the script is at (0 when done), for a run that ends before the script does.
    int CurrentLine() const;

private:
    // Runs the command at m_Next; false when it needs more frames.
    bool Begin(const ScriptCommand& command);
    bool Continue(const ScriptCommand& command);
    bool Resolve(const ScriptCommand& command, Vector2& screen);
    Vector2 ToScreen(Vector2 canvasPoint) const;
    Vector2 ToScreenDelta(Vector2 canvasDelta) const;
    void Fail(const ScriptCommand& command, const std::string& message);

    Script m_Script;
    World& m_World;
    UiSystem& m_Ui;
    const FrameTime& m_Time;
    std::size_t m_Next = 0;
    bool m_Busy = false;
    std::string m_Failure;

    // The command under way.
    double m_Until = 0.0;
    std::int64_t m_UntilFrame = 0;
    Vector2 m_Start;
    Vector2 m_Delta;
    std::int64_t m_Steps = 0;
    std::int64_t m_Step = 0;
};

} // namespace brumbix::host
