#pragma once

// Which colours SetLevelBackground copies into the visible background: those of the
// background of the given index, or those of the last colour line whatever the index.
// Its values are ints, so that any other number a caller passes is one it can refuse.
enum E_BACKGROUND_STATE : int {
    BG_STATE_NORMAL = 0,
    BG_STATE_LAST = 1,
};
