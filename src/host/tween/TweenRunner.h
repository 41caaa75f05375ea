#pragma once

#include "host/render/Color.h"
#include "host/scene/Vector2.h"
#include "host/scene/Vector3.h"
#include "host/tween/PathTween.h"
#include "host/tween/TextTween.h"
#include "host/tween/ValueTween.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brumbix::host {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;
class World;

// Owns and ticks the tweens of one world, once per frame after the components' updates. A tween made
// during the tick (in a callback) first moves in the next one; killed tweens are freed at the end of the
// tick. Main thread only.
class TweenRunner {
public:
    explicit TweenRunner(World& world);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of a world, for components; null when it has none.
    static TweenRunner* Of(const World& world);

    // Takes the tween; it plays from the next tick on.
    template <class T>
    requires std::is_base_of_v<Tween, T> T& Add(std::unique_ptr<T> tween) {
        T& added = *tween;
        AddTween(std::unique_ptr<Tween>(std::move(tween)));
        return added;
    }

    // World position, local position, anchored position, local scale, local Euler angles in degrees.
    ValueTween<Vector3>& Move(Transform& transform, Vector3 to, float duration);
    ValueTween<Vector3>& LocalMove(Transform& transform, Vector3 to, float duration);
    ValueTween<Vector2>& AnchorMove(RectTransform& rect, Vector2 to, float duration);
    ValueTween<Vector3>& Scale(Transform& transform, Vector3 to, float duration);
    ValueTween<Vector3>& Rotate(Transform& transform, Vector3 to, float duration);
    // A graphic's alpha or colour, a canvas group's alpha.
    ValueTween<float>& Fade(Graphic& graphic, float to, float duration);
    ValueTween<float>& Fade(CanvasGroup& group, float to, float duration);
    ValueTween<Color>& Colour(Graphic& graphic, Color to, float duration);
    // A plain value handed to set each tick; owner (may be null) kills it when destroyed.
    ValueTween<float>& Value(const HandleTarget* owner, float from, float to, float duration,
                             std::function<void(float)> set);
    // Typewriter: set receives the growing text.
    TextTween& Text(const HandleTarget* owner, std::string text, float duration, TextTween::Setter set);
    PathTween& Path(Transform& transform, std::vector<Vector3> waypoints, float duration, bool local = false);

    // Each acts on every live tween with that id and returns how many there were.
    int Play(std::string_view id);
    int Pause(std::string_view id);
    int Restart(std::string_view id);
    int Rewind(std::string_view id);
    int Complete(std::string_view id);
    int Kill(std::string_view id);
    void KillAll();

    // Tweens not killed.
    std::size_t ActiveCount() const;

    void Update(float deltaTime);

private:
    void AddTween(std::unique_ptr<Tween> tween);
    template <class F>
    int ForId(std::string_view id, F&& action);

    std::vector<std::unique_ptr<Tween>> m_Tweens;
    std::vector<std::unique_ptr<Tween>> m_Added;
    bool m_Updating = false;
};

} // namespace brumbix::host
