/*
 * Registers Listener objects with the shared notification center, posts by name and sender, and
 * reads back who was called from one log that the listeners share. The log keeps the order across
 * listeners, while each listener's own senders list shows which sender came with each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/NotificationCenter.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

struct Listener : Ref {
    explicit Listener(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void heard(Ref* sender) {
        log.push_back(name);
        senders.push_back(sender);
    }
    // Logs first and removes the victim second, so the change to the observers happens while the
    // center is still delivering the post.
    void heardAndRemoves(Ref* sender) {
        heard(sender);
        if (victim) NotificationCenter::shared().removeAllObservers(victim);
    }
    std::string name;
    // A reference to the fixture's log, so entries of several listeners end up in one sequence.
    std::vector<std::string>& log;
    std::vector<Ref*> senders;
    Ref* victim = nullptr;
};

const auto kHeard = handler<SenderHandler>(&Listener::heard);

class NotificationCenterTest : public support::HeadlessTest {
protected:
    NotificationCenter& center = NotificationCenter::shared();
    std::vector<std::string> log;
};

TEST_F(NotificationCenterTest, PostsReachObserversOfTheNameWhoseFilterMatches) {
    Listener any("any", log), filtered("filtered", log), otherName("otherName", log);
    Listener object("object", log), stranger("stranger", log);
    center.addObserver(&any, kHeard, "event_come_to_foreground");
    center.addObserver(&filtered, kHeard, "event_come_to_foreground", &object);
    center.addObserver(&otherName, kHeard, "event_come_to_background");
    center.addObserver(&any, kHeard, "event_come_to_foreground");  // a second time: ignored

    // The first two posts reach only "any": a filtered observer hears neither a post without a
    // sender nor one from a stranger. The third matches both, so the log gets three times "any"
    // and then "filtered". Had the repeated registration counted, "any" would appear six times.
    center.postNotification("event_come_to_foreground");
    center.postNotification("event_come_to_foreground", &stranger);
    center.postNotification("event_come_to_foreground", &object);
    EXPECT_EQ(log, (std::vector<std::string>{"any", "any", "any", "filtered"}));
    EXPECT_EQ(any.senders, (std::vector<Ref*>{nullptr, &stranger, &object}));
}

TEST_F(NotificationCenterTest, RemovalTakesOneNameOrEveryNameOfATarget) {
    Listener target("target", log);
    center.addObserver(&target, kHeard, "a");
    center.addObserver(&target, kHeard, "b");
    center.addObserver(&target, kHeard, "c");
    center.removeObserver(&target, "a");
    center.postNotification("a");
    center.postNotification("b");
    EXPECT_EQ(log, std::vector<std::string>{"target"});
    // "a" is already gone, so only the registrations for "b" and "c" are left to count.
    EXPECT_EQ(center.removeAllObservers(&target), 2);
    center.postNotification("b");
    center.postNotification("c");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(NotificationCenterTest, ObserversRemovedDuringAPostAreNotCalled) {
    Listener remover("remover", log), victim("victim", log);
    remover.victim = &victim;
    // The remover has to be registered before the victim. Called the other way round, the victim
    // would have logged its name before being removed.
    center.addObserver(&remover, handler<SenderHandler>(&Listener::heardAndRemoves), "tick");
    center.addObserver(&victim, kHeard, "tick");
    center.postNotification("tick");
    EXPECT_EQ(log, std::vector<std::string>{"remover"});
}

}  // namespace
