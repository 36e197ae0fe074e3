#pragma once

// Which of a button's five tab numbers: its own, or the one of the button reached with a
// D-pad direction.
enum TabType {
    kTabSelf = 0,
    kTabUp = 1,
    kTabLeft = 2,
    kTabDown = 3,
    kTabRight = 4,
};
