/*
 * Carries out a parsed script against the widgets, one Step per frame. Step starts the command at
 * m_Next with Begin and, while m_Busy is set, hands it to Continue in later frames; commands that
 * finish at once run on into the next within the same Step. Begin stores the target or deadline in
 * members that Continue reads, so the two must agree on each kind of command. A failure goes
 * through Fail, which moves m_Next to the end and so stops the rest.
 */
#include "host/script/ScriptRunner.h"

#include "host/FrameTime.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "host/view3d/Material.h"
#include "host/view3d/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace brumbix::host {

namespace {

// How near an expect-build's value must be: the build-up is a float.
constexpr double kBuildTolerance = 0.005;

} // namespace

ScriptRunner::ScriptRunner(Script script, World& world, UiSystem& ui, const FrameTime& time)
    : m_Script(std::move(script)), m_World(world), m_Ui(ui), m_Time(time) {}

int ScriptRunner::CurrentLine() const {
    return m_Next < m_Script.commands.size() ? m_Script.commands[m_Next].line : 0;
}

// Jumping to the end makes Finished true along with Failed. Every call comes from Begin or Resolve
// before a pointer press, so a failed script never leaves the pointer held down.
void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
    m_Failure = m_Script.name + ":" + std::to_string(command.line) + ": " + message;
    m_Busy = false;
    m_Next = m_Script.commands.size();
}

// Canvas y runs down from the top and screen y up from the bottom. With a scale of 2 and a screen
// 1080 high, the canvas point (100, 50) becomes (200, 980).
Vector2 ScriptRunner::ToScreen(Vector2 canvasPoint) const {
    const float scale = m_Ui.CanvasScale();
    return {canvasPoint.x * scale, static_cast<float>(m_Ui.ScreenHeight()) - canvasPoint.y * scale};
}

// A distance has no origin, so y just changes sign: (10, 30) at scale 2 gives (20, -60).
Vector2 ScriptRunner::ToScreenDelta(Vector2 canvasDelta) const {
    const float scale = m_Ui.CanvasScale();
    return {canvasDelta.x * scale, -canvasDelta.y * scale};
}

// On false the failure is already recorded, and screen must not be used.
bool ScriptRunner::Resolve(const ScriptCommand& command, Vector2& screen) {
    if (command.path.empty()) {
        m_Ui.EnsureLayout();
        screen = ToScreen(command.point);
        return true;
    }
    GameObject* object = FindInWorld(m_World, command.path);
    if (object == nullptr) {
        Fail(command, "no object \"" + command.path + "\"");
        return false;
    }
    if (!object->ActiveInHierarchy()) {
        Fail(command, "the object \"" + command.path + "\" is not active");
        return false;
    }
    if (!m_Ui.ScreenCentre(*object, screen)) {
        Fail(command, "the object \"" + command.path + "\" has no rectangle on screen");
        return false;
    }
    return true;
}

void ScriptRunner::Step() {
    while (m_Next < m_Script.commands.size()) {
        const ScriptCommand& command = m_Script.commands[m_Next];
        const bool done = m_Busy ? Continue(command) : Begin(command);
        // Has to come before the test of done: Begin also returns false on failure, and setting
        // m_Busy then would keep Finished from becoming true.
        if (!m_Failure.empty()) {
            return;
        }
        if (!done) {
            m_Busy = true;
            return;
        }
        m_Busy = false;
        // The loop goes on in the same frame, so a check placed right after a tap runs in the Step
        // that releases the pointer; a wait between them gives the game its update.
        ++m_Next;
    }
}

bool ScriptRunner::Begin(const ScriptCommand& command) {
    switch (command.kind) {
    case ScriptCommand::Kind::WaitSeconds:
        m_Until = m_Time.UnscaledTime() + command.seconds;
        // A wait of 0 is over at once and costs no frame.
        return command.seconds <= 0.0;
    case ScriptCommand::Kind::WaitFrames:
        // At frame count 10, wait 3 frames sets 13, and Continue lets go at the first Step that
        // sees 13 or more.
        m_UntilFrame = m_Time.FrameCount() + command.frames;
        return false;
    case ScriptCommand::Kind::Tap:
        if (!Resolve(command, m_Start)) {
            return false;
        }
        m_Ui.Input().PointerDown(0, m_Start);
        return false;
    case ScriptCommand::Kind::Drag: {
        if (!Resolve(command, m_Start)) {
            return false;
        }
        m_Delta = ToScreenDelta(command.delta);
        // The step count is fixed here from the latest frame time, with 1/45 s used when that is
        // not positive and a floor of 1 ms. The default 0.3 s at 1/45 s is 13.5 frames, rounded up
        // to 14 steps. A drag of 0 seconds still gets one step, which also keeps Continue from
        // dividing by zero.
        const double dt =
            std::max(1e-3, static_cast<double>(m_Time.UnscaledDeltaTime() > 0.0f ? m_Time.UnscaledDeltaTime()
                                                                                 : 1.0f / 45.0f));
        m_Steps = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(command.seconds / dt)));
        m_Step = 0;
        m_Ui.Input().PointerDown(0, m_Start);
        return false;
    }
    case ScriptCommand::Kind::Expect: {
        GameObject* object = FindInWorld(m_World, command.path);
        if (object == nullptr) {
            Fail(command, "no object \"" + command.path + "\"");
            return false;
        }
        const Text* text = object->GetComponent<Text>();
        if (text == nullptr) {
            Fail(command, "the object \"" + command.path + "\" has no text");
            return false;
        }
        if (!object->ActiveInHierarchy()) {
            Fail(command, "the text \"" + command.path + "\" is not active");
            return false;
        }
        const std::string shown = text->VisibleText();
        if (shown != command.text) {
            Fail(command, "\"" + command.path + "\" shows \"" + shown + "\", not \"" + command.text + "\"");
            return false;
        }
        return true;
    }
    case ScriptCommand::Kind::ExpectShown: {
        const GameObject* object = FindInWorld(m_World, command.path);
        if (object == nullptr) {
            Fail(command, "no object \"" + command.path + "\"");
            return false;
        }
        if (!object->ActiveInHierarchy()) {
            Fail(command, "the object \"" + command.path + "\" is not shown");
            return false;
        }
        return true;
    }
    case ScriptCommand::Kind::ExpectBuild: {
        GameObject* object = FindInWorld(m_World, command.path);
        if (object == nullptr) {
            Fail(command, "no object \"" + command.path + "\"");
            return false;
        }
        const auto* renderer = object->GetComponent<MeshRenderer>();
        if (renderer == nullptr) {
            Fail(command, "the object \"" + command.path + "\" has no renderer");
            return false;
        }
        if (!object->ActiveInHierarchy()) {
            Fail(command, "the object \"" + command.path + "\" is not shown");
            return false;
        }
        // A finished look has no build-up left: it counts as whole.
        const Material* material = renderer->GetSharedMaterial();
        const Vector4* progress = material != nullptr ? material->Find("_Progress") : nullptr;
        const double shown = progress != nullptr ? progress->x : 1.0;
        // For a wanted 0.5, a build-up of 0.497 passes and 0.49 does not.
        if (std::abs(shown - command.value) > kBuildTolerance) {
            Fail(command, "\"" + command.path + "\" is built to " + std::to_string(shown) + ", not " +
                              std::to_string(command.value));
            return false;
        }
        return true;
    }
    case ScriptCommand::Kind::Screenshot: {
        if (const Result<void> saved = m_Ui.SaveScreenshot(command.file); !saved) {
            Fail(command, "screenshot: " + saved.error());
            return false;
        }
        return true;
    }
    }
    return true;
}

bool ScriptRunner::Continue(const ScriptCommand& command) {
    switch (command.kind) {
    case ScriptCommand::Kind::WaitSeconds:
        // Frame times are floats: allow a little rounding.
        return m_Time.UnscaledTime() + 1e-6 >= m_Until;
    case ScriptCommand::Kind::WaitFrames:
        return m_Time.FrameCount() >= m_UntilFrame;
    case ScriptCommand::Kind::Tap:
        // Released where it was pressed, even if the object has moved since.
        m_Ui.Input().PointerUp(0, m_Start);
        return true;
    case ScriptCommand::Kind::Drag: {
        // Counting up first makes t run from 1/m_Steps to exactly 1, so the last move covers the
        // full distance and the release happens there. With 14 steps a drag spans 15 frames,
        // counting the one that pressed.
        ++m_Step;
        const float t = static_cast<float>(m_Step) / static_cast<float>(m_Steps);
        const Vector2 at = m_Start + m_Delta * t;
        m_Ui.Input().PointerMove(0, at);
        if (m_Step < m_Steps) {
            return false;
        }
        m_Ui.Input().PointerUp(0, at);
        return true;
    }
    // Begin settles these or fails, so they are never under way.
    case ScriptCommand::Kind::Expect:
    case ScriptCommand::Kind::ExpectShown:
    case ScriptCommand::Kind::ExpectBuild:
    case ScriptCommand::Kind::Screenshot:
        return true;
    }
    return true;
}

} // namespace brumbix::host
