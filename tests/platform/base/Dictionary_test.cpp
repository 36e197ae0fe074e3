/*
 * Checks the key order of a Dictionary and its hold on stored objects by counting live instances.
 * Objects are made autoreleased, so at first the pool also holds a reference; only after a drain
 * does the live count show what the dictionary alone keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Dictionary.h"
#include "support/RecordingMessageBox.h"

namespace {

using platform::Dictionary;
using platform::RefPtr;

struct Counted : platform::Ref {
    explicit Counted(int* alive) : mAlive(alive) { ++*mAlive; }
    ~Counted() override { --*mAlive; }
    int* mAlive;
};

std::string keys(const Dictionary& dictionary) {
    std::string out;
    for (const Dictionary::Entry& entry : dictionary.entries()) out += entry.key;
    return out;
}

class DictionaryTest : public ::testing::Test {
protected:
    // Drops the pool's references while the alive counter still exists, since destroyed objects
    // write to it.
    void TearDown() override { platform::AutoreleasePool::shared().drain(); }

    Counted* make() { return static_cast<Counted*>((new Counted(&alive))->autorelease()); }

    // Declared before the dictionary so that it is destroyed after it: objects released by the
    // dictionary's destructor still decrement this counter.
    int alive = 0;
    RefPtr<Dictionary> dictionary = Dictionary::create();
};

TEST_F(DictionaryTest, KeepsKeysInOrderAndASetKeyMovesToTheEnd) {
    Counted* first = make();
    dictionary->setObject(first, "a");
    dictionary->setObject(make(), "b");
    dictionary->setObject(make(), "c");
    dictionary->setObject(first, "a");  // the same object again: it still moves
    EXPECT_EQ(keys(*dictionary), "bca");
    EXPECT_EQ(dictionary->objectForKey("a"), first);
    EXPECT_EQ(dictionary->objectForKey("d"), nullptr);

    platform::AutoreleasePool::shared().drain();
    ASSERT_EQ(alive, 3) << "the dictionary holds what it stores";
    // The fourth object brings the count to 4 until the old "b" is let go. The drain then removes
    // only the pool's reference to the new one, which leaves 3.
    dictionary->setObject(make(), "b");  // replaced: the old object goes
    platform::AutoreleasePool::shared().drain();
    EXPECT_EQ(alive, 3);
    EXPECT_EQ(keys(*dictionary), "cab");

    // No drain is needed from here on, because the dictionary holds the only references left.
    dictionary->removeObjectForKey("c");
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(keys(*dictionary), "ab");
    dictionary->removeAllObjects();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(dictionary->count(), 0u);
}

TEST_F(DictionaryTest, RefusesAnEmptyKeyWithAMessageBoxAndANullObjectSilently) {
    platform::RecordingMessageBox messages;
    dictionary->setObject(make(), "");
    dictionary->setObject(nullptr, "a");
    EXPECT_EQ(dictionary->count(), 0u);
    EXPECT_EQ(messages.shown().size(), 1u);
}

}  // namespace
