/*
 * Follows reference counts through autorelease, RefPtr and adopt by watching a counter of live
 * objects. A new object starts with one reference; autorelease leaves that one to the pool, while
 * adopt gives it to a handle.
 */
#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"

namespace {

struct Counted : platform::Ref {
    explicit Counted(int* alive) : mAlive(alive) { ++*mAlive; }
    ~Counted() override { --*mAlive; }
    int* mAlive;
};

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolDrains) {
    int alive = 0;
    auto* object = new Counted(&alive);
    object->autorelease();
    EXPECT_EQ(alive, 1);
    platform::AutoreleasePool::shared().drain();
    EXPECT_EQ(alive, 0);
}

TEST(RefTest, HandleKeepsAnAutoreleasedObjectAcrossTheDrain) {
    int alive = 0;
    platform::RefPtr<Counted> handle(static_cast<Counted*>((new Counted(&alive))->autorelease()));
    platform::AutoreleasePool::shared().drain();
    ASSERT_EQ(alive, 1);
    // The handle took a reference of its own next to the pool's, and the drain gave the pool's
    // back, so 2 became 1.
    EXPECT_EQ(handle->referenceCount(), 1u);
    platform::RefPtr<Counted> copy = handle;
    handle.reset();
    EXPECT_EQ(alive, 1);
    copy = nullptr;
    EXPECT_EQ(alive, 0);
}

TEST(RefTest, AdoptTakesOverTheInitialReference) {
    int alive = 0;
    {
        auto handle = platform::adopt(new Counted(&alive));
        EXPECT_EQ(handle->referenceCount(), 1u);
    }
    EXPECT_EQ(alive, 0);
}

TEST(RefTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    int alive = 0;
    struct Chained : Counted {
        Chained(int* alive, Counted* next) : Counted(alive), mNext(next) {}
        // Runs inside the first drain and adds to the pool while it is being emptied. That drain
        // takes the count from 2 to 1, and the inner object stays in the pool until the second
        // one.
        ~Chained() override { mNext->autorelease(); }
        Counted* mNext;
    };
    auto* inner = new Counted(&alive);
    (new Chained(&alive, inner))->autorelease();
    auto& pool = platform::AutoreleasePool::shared();
    pool.drain();
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(pool.contains(inner));
    pool.drain();
    EXPECT_EQ(alive, 0);
}

}  // namespace
