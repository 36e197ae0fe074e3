#pragma once

#include <functional>

// How the game world asks the screen flow for the game-over pop-up once a run's game-over
// animation has ended. The game installs the screen flow handler's request when it
// starts; with none installed a request is one log line and shows nothing.
class GameOverPopUp {
public:
    // True when the pop-up is shown or already present.
    using Request = std::function<bool()>;

    // Replaces the installed request; an empty one removes it.
    static void SetRequest(Request request);
    static bool Show();
};
