/*
 * Pins down who hears an event when its subscribers change. Callbacks record into a vector, so its
 * contents show both which ones ran and in what order. The cases include subscribing, raising and
 * unsubscribing from inside a callback, and the death of an owning component.
 */
#include "engine/core/Event.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace fe;

namespace {

struct Listener : Component {
    // Not owned; must be set before the event is raised.
    std::vector<int>* seen = nullptr;
    void OnValue(int v) { seen->push_back(v); }
    void OnValueTwice(int v) { seen->push_back(v * 2); }
};

TEST(Event, RaisesInSubscriptionOrderAndSnapshotsNewSubscribers) {
    Event<int> event;
    std::vector<std::string> order;
    Connection late;
    event.Subscribe([&](int) { order.push_back("first"); });
    event.Subscribe([&](int) {
        order.push_back("second");
        // The check on `late` keeps the second Raise from subscribing again.
        if (!late) late = event.Subscribe([&](int) { order.push_back("late"); });
    });
    event.Raise(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    event.Raise(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "late"}));
}

TEST(Event, NestedRaiseCompletesBeforeTheOuterContinues) {
    Event<> outer, inner;
    std::vector<std::string> order;
    outer.Subscribe([&] {
        order.push_back("outer1");
        inner.Raise();
    });
    outer.Subscribe([&] { order.push_back("outer2"); });
    inner.Subscribe([&] { order.push_back("inner"); });
    outer.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

TEST(Event, UnsubscribeDuringRaiseSkipsTheRemovedListener) {
    Event<> event;
    std::vector<std::string> order;
    Connection second;
    // `second` is captured by reference because it is assigned after this callback is made. The
    // second Raise unsubscribes it again, which must do no harm.
    event.Subscribe([&] {
        order.push_back("first");
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&] { order.push_back("second"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first"}));
}

TEST(Event, OwnerAndMethodSubscriptionsAreRemovedByTheSamePairAndDieWithTheOwner) {
    std::vector<int> seen;
    World world;
    Event<int> event;
    auto* a = world.CreateObject("a")->AddComponent<Listener>();
    auto* b = world.CreateObject("b")->AddComponent<Listener>();
    a->seen = b->seen = &seen;
    event.Subscribe(a, &Listener::OnValue);
    event.Subscribe(a, &Listener::OnValueTwice);
    event.Subscribe(b, &Listener::OnValue);
    EXPECT_TRUE(event.HasSubscribers());

    event.Unsubscribe(a, &Listener::OnValue);
    event.Raise(1);
    // a's remaining method gives 1 * 2 = 2, then b gives 1: removing one pair leaves a's other one
    // in place.
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));

    seen.clear();
    Destroy(b->gameObject());
    // The step carries out the Destroy. b's subscription goes without an Unsubscribe, which is why
    // HasSubscribers can turn false below.
    world.Step(0.01f);
    event.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{6})) << "a dead owner is never called";
    event.Unsubscribe(a, &Listener::OnValueTwice);
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(4); // nothing listens: nothing happens
    EXPECT_EQ(seen.size(), 1u);
}

} // namespace
