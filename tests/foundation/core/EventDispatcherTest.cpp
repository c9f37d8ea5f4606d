/*
 * Checks the event bus: which listeners a post reaches, in what order and with what argument, and
 * what happens when listeners are removed, throw, or change the lists in the middle of a post.
 * Callbacks built by the fixture append a name, plus the integer if one was posted, to a shared
 * list, and the tests compare that list with the expected sequence. Each test has its own engine
 * and counts on a bus with no listeners at the start.
 */
#include "foundation/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Log.h"
#include "foundation/core/EventDispatcherExtension.h"

namespace {

class EventDispatcherTest : public ::testing::Test {
protected:
    // The callback keeps the fixture pointer and a copy of name, so it must not run once the
    // fixture is gone. Two calls with the same name give two different callbacks; a test that
    // wants to remove one has to keep the EventCallback it registered.
    EventCallback Recording(const std::string& name) {
        return [this, name](const std::any& param) {
            // The pointer form of any_cast gives null instead of throwing when the any is empty or
            // holds another type. A post of 7 therefore records "a7", and a post without an
            // argument records "a".
            const int* value = std::any_cast<int>(&param);
            calls.push_back(name + (value ? std::to_string(*value) : ""));
        };
    }
    engine::Engine engine;
    // Must stay below engine: members are initialised in declaration order, and the bus lives on a
    // game object, so the engine has to exist first.
    EventDispatcher& bus = EventDispatcher::Instance();
    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, PostRunsCallbacksInRegistrationOrderWithTheArgument) {
    const EventCallback a = Recording("a");
    bus.RegisterListener(EventID::HidePoseSelector, a);
    bus.RegisterListener(EventID::HidePoseSelector, Recording("b"));
    // The same callback goes in twice on purpose. Duplicates are kept and each runs in its own
    // place, hence a at both ends of the result.
    bus.RegisterListener(EventID::HidePoseSelector, a);
    bus.RegisterListener(EventID::None, Recording("other"));

    bus.PostEvent(EventID::HidePoseSelector, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "a7"}));
    calls.clear();
    bus.PostEvent(EventID::HidePoseSelector);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(EventDispatcherTest, RemoveListenerTakesTheLatestRegistration) {
    const EventCallback a = Recording("a");
    const EventCallback b = Recording("b");
    bus.RegisterListener(EventID::HidePoseSelector, a);
    bus.RegisterListener(EventID::HidePoseSelector, b);
    bus.RegisterListener(EventID::HidePoseSelector, a);
    // The list is a, b, a. Taking out the first a would leave b, a, so the expected a, b proves
    // that the search runs from the end.
    bus.RemoveListener(EventID::HidePoseSelector, a);
    bus.RemoveListener(EventID::HidePoseSelector, Recording("a"));  // another callback: nothing changes
    bus.RemoveListener(EventID::None, b);                           // no entry: nothing changes

    bus.PostEvent(EventID::HidePoseSelector);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventDispatcherTest, PostingAfterAllRemovedOrNeverRegisteredCallsNothing) {
    const EventCallback a = Recording("a");
    bus.RegisterListener(EventID::HidePoseSelector, a);
    bus.RemoveListener(EventID::HidePoseSelector, a);
    bus.PostEvent(EventID::HidePoseSelector);
    bus.PostEvent(EventID::HidePoseSelector);
    bus.PostEvent(EventID::None);
    EXPECT_TRUE(calls.empty());

    // The emptied entry is gone; registering again starts a fresh list.
    bus.RegisterListener(EventID::HidePoseSelector, a);
    bus.PostEvent(EventID::HidePoseSelector);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(EventDispatcherTest, RemoveAllAndClearAll) {
    bus.RegisterListener(EventID::HidePoseSelector, Recording("a"));
    bus.RegisterListener(EventID::None, Recording("n"));
    bus.RemoveAllListener(EventID::HidePoseSelector);
    bus.PostEvent(EventID::HidePoseSelector);
    bus.PostEvent(EventID::None);
    EXPECT_EQ(calls, std::vector<std::string>{"n"});

    calls.clear();
    bus.ClearAllListener();
    bus.PostEvent(EventID::None);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, ThrowingCallbackPassesToPosterAndStopsTheRest) {
    // Registered first, so that the recorder behind it would leave a trace if the bus swallowed
    // the exception and went on.
    bus.RegisterListener(EventID::HidePoseSelector, [](const std::any&) { throw std::runtime_error("hide"); });
    bus.RegisterListener(EventID::HidePoseSelector, Recording("after"));
    EXPECT_THROW(bus.PostEvent(EventID::HidePoseSelector), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, CallbackMayChangeListenersWhilePosting) {
    const EventCallback b = Recording("b");
    // A post works with the listeners present when it began: b still runs although it was just
    // removed, and c, added during the post, does not run in it. The lambda refers to the local b,
    // so no post may reach it after this test returns.
    bus.RegisterListener(EventID::HidePoseSelector, [&](const std::any&) {
        calls.push_back("a");
        bus.RemoveListener(EventID::HidePoseSelector, b);
        bus.RegisterListener(EventID::HidePoseSelector, Recording("c"));
    });
    bus.RegisterListener(EventID::HidePoseSelector, b);
    bus.PostEvent(EventID::HidePoseSelector);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventDispatcherTest, DestructionClearsListenersAndRegistration) {
    bus.RegisterListener(EventID::HidePoseSelector, Recording("a"));
    engine::Destroy(bus.GetGameObject());
    // The step lets the destruction go through before the instance is looked up. From here on bus
    // refers to a destroyed object and must not be used.
    engine.Step();
    EXPECT_FALSE(EventDispatcher::HasInstance());
    // Instance() has to supply a new bus here, and the post to it shows that the old listeners did
    // not carry over.
    EventDispatcher::Instance().PostEvent(EventID::HidePoseSelector);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, ExtensionForwardsToTheBus) {
    engine::Component& someone = engine.CreateObject("Someone").AddComponent<engine::Component>();
    EventDispatcherExtension::RegisterListener(someone, EventID::HidePoseSelector, Recording("x"));
    EventDispatcherExtension::PostEvent(someone, EventID::HidePoseSelector, 3);
    EventDispatcherExtension::PostEvent(someone, EventID::HidePoseSelector);
    EXPECT_EQ(calls, (std::vector<std::string>{"x3", "x"}));
}

TEST_F(EventDispatcherTest, ManyRegistrationsOfOneCallbackGoLatestFirstAndClearingInsideAPostIsSafe) {
    const EventCallback a = Recording("a");
    const EventCallback b = Recording("b");
    // a b a b a: removing a twice leaves a b b.
    for (int i = 0; i < 5; ++i) bus.RegisterListener(EventID::HidePoseSelector, i % 2 == 0 ? a : b);
    // From a b a b a the first removal drops the fifth entry and the second drops the third,
    // leaving a b b. Removing from the front would give b b a.
    bus.RemoveListener(EventID::HidePoseSelector, a);
    bus.RemoveListener(EventID::HidePoseSelector, a);
    bus.PostEvent(EventID::HidePoseSelector, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b1"}));

    calls.clear();
    // Clearing empties both events, yet "after" still runs because its post is already under way.
    // The two posts that follow, one for each event, add nothing, so two entries remain.
    bus.RegisterListener(EventID::None, [&](const std::any&) {
        calls.push_back("clearing");
        bus.ClearAllListener();
    });
    bus.RegisterListener(EventID::None, Recording("after"));
    bus.PostEvent(EventID::None);
    bus.PostEvent(EventID::None);
    bus.PostEvent(EventID::HidePoseSelector);
    EXPECT_EQ(calls, (std::vector<std::string>{"clearing", "after"}));
}

}  // namespace
