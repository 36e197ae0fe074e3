/*
 * Keeps one callback for the whole process in a function-local static, built on first use; Show
 * runs it, or logs and returns false while it is empty.
 */
#include "gameplay/GameOverPopUp.h"

#include <utility>

#include "platform/base/Log.h"

namespace {
GameOverPopUp::Request& Installed() {
    static GameOverPopUp::Request request;
    return request;
}
}  // namespace

void GameOverPopUp::SetRequest(Request request) { Installed() = std::move(request); }

bool GameOverPopUp::Show() {
    if (!Installed()) {
        platform::Log::debug("CZukdax", "No screen flow to show the game-over pop-up");
        return false;
    }
    return Installed()();
}
