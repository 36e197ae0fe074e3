#pragma once

// The command that one tap or select key gives the player: the world counts the taps of a
// jump, the player treats both values alike (it decides from its own state).
enum EKeyEvent {
    KEY_EVENT_SECOND_TAP = 0,
    KEY_EVENT_FIRST_TAP = 1,
};
