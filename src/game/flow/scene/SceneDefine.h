#pragma once

namespace brumbix {

// The ids of the game's top-level scenes.
class SceneDefine final {
public:
    SceneDefine() = delete;

    static constexpr int Launch = 10000;
    static constexpr int Login = 10001;
    static constexpr int Hall = 10002;
};

} // namespace brumbix
