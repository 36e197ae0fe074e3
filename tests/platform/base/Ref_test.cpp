/*
 * Checks when counted objects die, by watching a counter of live instances around drains of the
 * shared pool and around handles being dropped. The pool outlives each test, so each one drains
 * what it has put there.
 */
#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"

namespace {

// The counter belongs to the test and must outlive the object, whose destructor writes to it.
struct Tracked : platform::Ref {
    explicit Tracked(int* alive) : mAlive(alive) { ++*mAlive; }
    ~Tracked() override { --*mAlive; }
    int* mAlive;
};

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolDrains) {
    int alive = 0;
    auto* object = new Tracked(&alive);
    object->autorelease();
    EXPECT_EQ(alive, 1);
    platform::AutoreleasePool::shared().drain();
    EXPECT_EQ(alive, 0);
}

TEST(RefTest, HandleKeepsAnAutoreleasedObjectAcrossTheDrain) {
    int alive = 0;
    platform::RefPtr<Tracked> handle(static_cast<Tracked*>((new Tracked(&alive))->autorelease()));
    platform::AutoreleasePool::shared().drain();
    ASSERT_EQ(alive, 1);
    EXPECT_EQ(handle->referenceCount(), 1u);
    platform::RefPtr<Tracked> copy = handle;
    handle.reset();
    EXPECT_EQ(alive, 1);
    copy = nullptr;
    EXPECT_EQ(alive, 0);
}

TEST(RefTest, AdoptTakesOverTheInitialReference) {
    int alive = 0;
    {
        // Adopting adds no reference; a count of 2 here would leave the object alive after the
        // scope.
        auto handle = platform::adopt(new Tracked(&alive));
        EXPECT_EQ(handle->referenceCount(), 1u);
    }
    EXPECT_EQ(alive, 0);
}

TEST(RefTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    int alive = 0;
    // Its destructor autoreleases the next object, which therefore enters the pool in the middle
    // of a drain.
    struct Chained : Tracked {
        Chained(int* alive, Tracked* next) : Tracked(alive), mNext(next) {}
        ~Chained() override { mNext->autorelease(); }
        Tracked* mNext;
    };
    auto* inner = new Tracked(&alive);
    (new Chained(&alive, inner))->autorelease();
    auto& pool = platform::AutoreleasePool::shared();
    pool.drain();
    // Only the outer object has gone: the counter went from 2 to 1.
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(pool.contains(inner));
    pool.drain();
    EXPECT_EQ(alive, 0);
}

}  // namespace
