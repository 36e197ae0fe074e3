#pragma once

#include "platform/scene/Layer.h"

// The game screen's frame driver: an invisible layer whose per-frame update runs one frame
// of the current game world (CZukdax::mZukDaxGame), whatever time step it is given; the
// world keeps its own wall-clock time. With no world it does nothing.
class GameViewLayer : public platform::Layer {
public:
    // Autoreleased; nullptr when initialisation fails.
    static GameViewLayer* create();

    virtual bool init();
    void update(float dt) override;

protected:
    GameViewLayer() = default;
};
