#pragma once

#include "framework/services/scene/SceneBase.h"

namespace brumbix {

// The main game: opens the main window and the floating box, starts the main procedure and the music.
class HallScene final : public SceneBase {
public:
    int Id() const override;

protected:
    void OnEnter(ObjectRef userData) override;
};

} // namespace brumbix
