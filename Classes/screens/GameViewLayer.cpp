/*
 * Turns scheduler ticks into ProcessGameWorld calls; the world is looked up on each tick, so a
 * replaced world is picked up.
 */
#include "screens/GameViewLayer.h"

#include "gameplay/CZukdax.h"

GameViewLayer* GameViewLayer::create() {
    auto* layer = new GameViewLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameViewLayer::init() { return true; }

void GameViewLayer::update(float) {
    if (CZukdax::mZukDaxGame) CZukdax::mZukDaxGame->ProcessGameWorld();
}
