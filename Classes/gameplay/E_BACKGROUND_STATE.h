#pragma once

// Which colours SetLevelBackground copies into the visible background: those of the
// background of the given index, or those of the last colour line whatever the index.
enum E_BACKGROUND_STATE {
    BG_STATE_NORMAL = 0,
    BG_STATE_LAST = 1,
};
