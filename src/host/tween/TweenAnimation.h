#pragma once

#include "host/scene/Component.h"
#include "host/scene/Handle.h"
#include "host/tween/Ease.h"
#include "host/tween/Tween.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix::host {

class TweenRunner;

// What a template tween animates on its target object.
enum class TweenKind {
    Move,       // local position
    WorldMove,  // world position
    AnchorMove, // anchored position of a rect
    Scale,      // local scale
    Rotate,     // local Euler angles in degrees
    Fade,       // alpha of the canvas group, else of the graphic
    Colour,     // colour of the graphic
};

// A tween that a template carries, played by id. Its settings (all but "to" may be left out):
//
//   { "type": "TweenAnimation", "id": "Box_Open", "kind": "scale", "target": "Panel",
//     "from": [0, 0, 0], "to": [1, 1, 1], "duration": 1, "delay": 0, "ease": "Linear",
//     "loops": 1, "loopType": "Restart", "timeScale": 1, "autoPlay": true, "notifyFinish": false }
//
// kind: "move", "worldMove", "anchorMove" (two values), "scale", "rotate", "fade" (one value: a canvas
// group's alpha, else a graphic's), "colour" (four values, RGBA 0..1); target: the animated object's
// path from this one ("" for itself, ".." for its parent); loops -1 for without end; loopType "Restart" or
// "Yoyo"; without "from" the tween starts from the values the target has when it first begins. With autoPlay
// it plays from the beginning each time the component becomes live; it pauses whenever it stops being live.
// With notifyFinish its end is told to the nearest TweenFinishTarget on this object or above it.
class TweenAnimation final : public Component {
public:
    TweenAnimation() = default;
    std::unique_ptr<Component> Clone() const override;
    void ReadSettings(ComponentSettings& settings) override;

    struct Settings {
        std::string id;
        TweenKind kind = TweenKind::Move;
        std::string target;
        std::optional<std::array<float, 4>> from;
        std::array<float, 4> to{};
        float duration = 1.0f;
        float delay = 0.0f;
        Ease ease = Ease::Linear;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        float timeScale = 1.0f;
        bool autoPlay = true;
        bool notifyFinish = false;
    };
    const Settings& GetSettings() const { return m_Settings; }
    // For components made in code; takes effect when the tween is next made.
    void SetSettings(Settings settings) { m_Settings = std::move(settings); }
    const std::string& Id() const { return m_Settings.id; }

    // The tween, when made and not killed.
    Tween* GetTween() const { return m_Tween.Get(); }

    // Each makes the tween first when there is none.
    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void Kill();

    // The same, on every tween animation of this object and below it whose id matches; the count of them.
    int PlayById(std::string_view id);
    int PauseById(std::string_view id);
    int RestartById(std::string_view id);
    int RewindById(std::string_view id);
    int CompleteById(std::string_view id);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Null (with one console line) when there is no runner or no target.
    Tween* MakeTween();
    // One console line, the first time only.
    void Refuse(const std::string& why);
    void Finished();
    template <class F>
    int ForId(std::string_view id, F&& action);

    Settings m_Settings;
    Handle<Tween> m_Tween;
    bool m_Reported = false;
};

} // namespace brumbix::host
