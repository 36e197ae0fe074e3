/*
 * Stores a button's tab numbers by direction; a type outside the enum is ignored when set and
 * reads as 0.
 */
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"

TabIndex::TabIndex(const char* name) {
    if (name) mName = name;
}

void TabIndex::SetTabIndex(int id, int up, int down) {
    mTabs[kTabSelf] = id;
    mTabs[kTabUp] = up;
    mTabs[kTabDown] = down;
}

void TabIndex::SetTabIndex(int number, TabType type) {
    if (type >= kTabSelf && type <= kTabRight) mTabs[type] = number;
}

// The arguments are not in slot order: 1, 2, 3, 4, 5 is stored as 1, 2, 4, 3, 5.
void TabIndex::SetTabIndex(int id, int up, int down, int left, int right) {
    SetTabIndex(id, up, down);
    mTabs[kTabLeft] = left;
    mTabs[kTabRight] = right;
}

int TabIndex::GetIndex(TabType type) const { return type >= kTabSelf && type <= kTabRight ? mTabs[type] : 0; }
