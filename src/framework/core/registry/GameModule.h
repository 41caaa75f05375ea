#pragma once

namespace brumbix {

// Base of every framework module: a per-frame update in scaled and unscaled seconds, and a shutdown.
class GameModule {
public:
    virtual ~GameModule() = default;

    // Kept for its meaning elsewhere; order is registration order alone.
    virtual int Priority() const { return 0; }
    virtual void Update(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    virtual void Shutdown() {}
};

} // namespace brumbix
