#pragma once

namespace platform {
class ControlButton;
class Ref;
}  // namespace platform

namespace screens {

// What the pause and game-over pop-ups do alike with their buttons: slide them in from
// outside the screen, turn a pressed one off so that a second tap cannot fire it again,
// and restart the run from either pop-up.

// Puts the button back at its layout position (the one its tab record keeps, or its
// present one), moves it to x = startX and runs there a move back lasting `duration` in
// a back-out ease, then a 0.1 s delay.
void slideButtonIn(platform::ControlButton* button, float startX, float duration);

// Disables the sender when it is a control button; any other sender is left as it is.
void disableButton(platform::Ref* sender);

// Disables the sender, removes the current pop-up and starts a new run on the game
// world, when there is one. Sound effects are left as they are.
void restartRun(platform::Ref* sender);

}  // namespace screens
