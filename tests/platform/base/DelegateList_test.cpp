/*
 * Walks a DelegateList with callbacks that edit the list or the entry at hand, then probes what is
 * left with contains. A walk callback returns true to go on and false to stop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/DelegateList.h"

namespace {

using platform::DelegateList;

TEST(DelegateListTest, AWalkSkipsWhatItRemovesAndMissesWhatItAdds) {
    DelegateList<int> list;
    for (int n : {1, 2, 3}) list.add(n);
    list.insert(0, [](int n) { return n > 0; });  // before the first larger entry
    std::vector<int> seen;
    list.walk([&](int n) {
        seen.push_back(n);
        if (n == 1) {
            // At this point 2 is still ahead of the walk and 4 is not yet in the list. The walk
            // goes on to 3 and ends there, while the list now holds 0, 1, 3 and 4.
            list.removeIf([](int m) { return m == 2; });
            list.add(4);
        }
        return true;
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));
    seen.clear();
    list.walk([&](int n) {
        seen.push_back(n);
        return n != 3;  // stops the walk
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(list.contains([](int n) { return n == 4; }));
    EXPECT_FALSE(list.contains([](int n) { return n == 2; }));
}

TEST(DelegateListTest, WhatAWalkChangesInAnEntryStaysInTheList) {
    DelegateList<std::vector<int>> list;
    list.add({});
    list.walk([](std::vector<int>& entry) {
        entry.push_back(7);
        return true;
    });
    EXPECT_TRUE(list.contains([](const std::vector<int>& entry) { return entry == std::vector<int>{7}; }));
    list.clear();
    EXPECT_FALSE(list.contains([](const std::vector<int>&) { return true; }));
}

}  // namespace
