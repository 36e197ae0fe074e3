#pragma once

// The main menu's hint flag, kept apart from the menu so that the game world reads it
// without including a screen. The menu derives from this class, so MainMenuScene::m_showHint
// names the same flag. True at start: the next run plays the long start animation with
// its hint, and the world clears the flag when it starts that animation, so the hint
// shows once per process.
class MainMenuHint {
public:
    static bool m_showHint;
};
