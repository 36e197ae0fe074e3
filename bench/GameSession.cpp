#include "bench/GameSession.h"

#include <array>

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "gameplay/CZukdax.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Tract.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace bench {

using namespace platform;

namespace {
constexpr int kMaxFramesToRun = 3000;

// Steps until `done` holds, at most kMaxFramesToRun frames; whether it came true.
template <class Done>
bool stepUntil(GameSession& session, Done done) {
    for (int i = 0; i < kMaxFramesToRun && !done(); ++i) session.step();
    return done();
}
}  // namespace

GameSession::GameSession(Size size) : mGame(size, ZUKDAX_ASSETS) {}

bool GameSession::startRun(std::string& error) {
    srand48(1);
    if (!mGame.launch(error)) return false;
    if (!stepUntil(*this, [&] { return onTop(yiv::ScreenId::MainMenu); })) {
        error = "the main menu never showed";
        return false;
    }
    // What the play button does.
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameWorldScreen();
    if (!stepUntil(*this, [&] { return CZukdax::mZukDaxGame && CZukdax::mZukDaxGame->mGameState == 2; })) {
        error = "the run never started";
        return false;
    }
    return true;
}

void GameSession::step(bool draw) { mGame.step(draw); }

void GameSession::keepPoolFull() {
    CZukdax& game = world();
    game.mLives = game.mTuning.mLives;
    // A draw of the spawner may launch nothing; a few more draws fill what is left. Those
    // launched together are spread along their tracts, as if they had come one by one.
    int launched = 0;
    for (int tries = 0; tries < 4 * CZukdax::kObstacleCount && obstaclesUnderWay() < CZukdax::kObstacleCount;
         ++tries) {
        std::array<bool, CZukdax::kObstacleCount> before{};
        for (std::size_t i = 0; i < before.size(); ++i) before[i] = game.mObstacles[i]->mActive != 0;
        game.GenerateObstacle();
        for (std::size_t i = 0; i < before.size(); ++i) {
            Obstacle& obstacle = *game.mObstacles[i];
            if (before[i] || obstacle.mActive == 0) continue;
            const int points = obstacle.mTract->getnoTractpoints();
            obstacle.mPointIndex = static_cast<short>(points * launched++ / CZukdax::kObstacleCount % points);
        }
    }
}

int GameSession::obstaclesUnderWay() const {
    int count = 0;
    for (const auto& obstacle : world().mObstacles) count += obstacle->mActive != 0;
    return count;
}

bool GameSession::onTop(yiv::ScreenId id) const {
    const std::vector<Scene*> scenes = Director::shared().getRunningScenes();
    return !scenes.empty() && yiv::ScreenFlowHandler::sharedScreenFlowHandler()->screenOf(scenes.back()) == id;
}

std::size_t GameSession::sceneCount() const { return Director::shared().getRunningScenes().size(); }

CZukdax& GameSession::world() const { return *CZukdax::mZukDaxGame; }

}  // namespace bench
