/*
 * Checks the coin, star and gem balances that ResourcesManager keeps in PlayerPrefs, and the
 * on-screen counters that follow them. The balance tests subscribe a recorder to the currency
 * events, change a balance, then compare the recorded lines, so one list proves both the order of
 * the events and the moment the store was written. The counter tests build an engine, wire a label
 * and perhaps an icon into a counter, and step frames to watch it refresh. Several expectations
 * start from an empty store, where the coin balance is 100.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/CoinGroup.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/save/StarGroup.h"
#include "foundation/save/VEvents.h"

using engine::PlayerPrefs;

namespace {

// Records every currency event with the coin and star balances its listeners see.
class EventRecorder {
public:
    EventRecorder() {
        VEvents::OnSpendCoin().Add([this] { Note("spendCoin"); });
        VEvents::OnTakeCoin().Add([this] { Note("takeCoin"); });
        VEvents::OnChangeCoin().Add([this](int v) { Note("changeCoin " + std::to_string(v)); });
        VEvents::OnSpendStar().Add([this] { Note("spendStar"); });
        VEvents::OnTakeStar().Add([this] { Note("takeStar"); });
        VEvents::OnChangeStar().Add([this](int v) { Note("changeStar " + std::to_string(v)); });
        VEvents::OnChangeGem().Add([this](int v) { Note("changeGem " + std::to_string(v)); });
    }
    std::vector<std::string> lines;

private:
    // Reads both balances at the moment of the event, so the part after the @ tells whether the
    // store was already written. "spendCoin @100/0" followed by "changeCoin 70 @70/0" means the
    // write fell between the two events.
    void Note(const std::string& event) {
        lines.push_back(event + " @" + std::to_string(ResourcesManager::Coin()) + "/" +
                        std::to_string(ResourcesManager::Star()));
    }
};

// A counter placed on a screen with its label and, when asked, its icon.
template <typename Counter>
struct PlacedCounter {
    // The label starts at scale 3 so that a test can tell a refresh put it back to 1. The
    // counter's own fields stay unset here; a test must assign the label and icon it wants used
    // before the first step.
    PlacedCounter(engine::Engine& engine, bool withIcon) {
        engine::GameObject& object = engine.CreateObject<engine::RectTransform>(engine::TypeNameOf<Counter>());
        label = &engine.CreateObject<engine::RectTransform>("Text", &object.GetTransform()).AddComponent<engine::Label>();
        label->GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f});
        counter = &object.AddComponent<Counter>();
        if (withIcon) icon = &engine.CreateObject<engine::RectTransform>("Icon", &object.GetTransform()).GetTransform();
    }
    Counter* counter = nullptr;
    engine::Label* label = nullptr;
    engine::Transform* icon = nullptr;
};

class ResourcesManagerTest : public ::testing::Test {
protected:
};

}  // namespace

TEST_F(ResourcesManagerTest, EmptyStoreBalances) {
    // A coin balance that was never stored reads as 100, not 0. Expectations below such as
    // "@100/20" depend on this default.
    EXPECT_EQ(ResourcesManager::Coin(), 100);
    EXPECT_EQ(ResourcesManager::Star(), 0);
    EXPECT_EQ(ResourcesManager::Gem(), 0);
}

// A lower value raises a spend event and any other value a take event, both before the write; the
// change event follows it. Setting 70 over 70 therefore still gives "takeCoin @70/0" and
// "changeCoin 70 @70/0".
TEST_F(ResourcesManagerTest, SpendBeforeStoreChangeAfter) {
    EventRecorder recorder;
    ResourcesManager::SetCoin(70);
    ResourcesManager::SetCoin(70);
    ResourcesManager::SetCoin(130);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"spendCoin @100/0", "changeCoin 70 @70/0", "takeCoin @70/0",
                                                        "changeCoin 70 @70/0", "takeCoin @70/0",
                                                        "changeCoin 130 @130/0"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 130);
}

// One rule decides a price: a balance of exactly the price pays it and ends at 0.
TEST_F(ResourcesManagerTest, ASpendTakesThePriceOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int balance;
        std::int64_t price;
        bool paid;
        int after;
    };
    // The edges matter here. A balance of -5 can't pay even a price of 0, a negative price is
    // refused instead of adding coins, and the price is 64 bits wide so that INT_MAX + 1, which is
    // 2147483648, is compared as it is and refused.
    const Case cases[] = {
        {100, 100, true, 0},    {100, 99, true, 1},      {100, 101, false, 100}, {100, 0, true, 100},
        {-5, 0, false, -5},     {100, -10, false, 100},  {INT_MAX, INT_MAX, true, 0},
        {INT_MAX, std::int64_t{INT_MAX} + 1, false, INT_MAX},
    };
    EventRecorder recorder;
    for (const Case& c : cases) {
        ResourcesManager::SetCoin(c.balance);
        // SetCoin above raises events of its own. Clearing them leaves just what the spend
        // announces, which for a paid price of 0 is still something, although the balance stays at
        // 100.
        recorder.lines.clear();
        EXPECT_EQ(ResourcesManager::CanPay(c.price), c.paid) << c.balance << " for " << c.price;
        EXPECT_EQ(ResourcesManager::TrySpendCoin(c.price), c.paid) << c.balance << " for " << c.price;
        EXPECT_EQ(ResourcesManager::Coin(), c.after) << c.balance << " for " << c.price;
        // A refused spend announces nothing.
        EXPECT_EQ(recorder.lines.empty(), !c.paid) << c.balance << " for " << c.price;
    }
}

// A gain that would pass the int limit stops at it; the balance never wraps below zero.
TEST_F(ResourcesManagerTest, AGainStopsAtTheLimitAndANegativeOneIsRefused) {
    // Stored before the recorder exists, so this change is not in its lines. The balance is
    // 2147483637, leaving room for 10 more coins.
    ResourcesManager::SetCoin(INT_MAX - 10);
    EventRecorder recorder;
    ResourcesManager::AddCoin(1000);
    EXPECT_EQ(ResourcesManager::Coin(), INT_MAX);
    // The take event still sees the old balance, while the change event carries the capped value
    // and not the sum of 2147483637 and 1000.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"takeCoin @2147483637/0", "changeCoin 2147483647 @2147483647/0"}));
    ResourcesManager::AddCoin(1);
    EXPECT_EQ(ResourcesManager::Coin(), INT_MAX);
    ResourcesManager::AddCoin(-50);
    EXPECT_EQ(ResourcesManager::Coin(), INT_MAX);
}

TEST_F(ResourcesManagerTest, StarsAndGems) {
    // Written straight to the store, so the starting 20 stars come without an event. The key must
    // be the one that Star() reads.
    PlayerPrefs::SetInt("Star", 20);
    EventRecorder recorder;
    ResourcesManager::SetStar(0);
    ResourcesManager::SetStar(20);
    ResourcesManager::SetGem(5);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"spendStar @100/20", "changeStar 0 @100/0", "takeStar @100/0",
                                                        "changeStar 20 @100/20", "changeGem 5 @100/20"}));
    EXPECT_EQ(ResourcesManager::Gem(), 5);
}

TEST_F(ResourcesManagerTest, CountersShowTheBalanceAndPulseUntilGone) {
    engine::Engine engine;
    PlacedCounter<CoinGroup> coins(engine, true);
    PlacedCounter<StarGroup> stars(engine, false);
    coins.counter->txtCoin = coins.label;
    coins.counter->icon = coins.icon;
    stars.counter->txtStar = stars.label;
    engine::Tweens::ScaleX(coins.label->GetTransform(), 5.0f, 10.0f);  // a label tween the refresh stops
    // The first step makes both counters show their balance, so the fields have to be wired before
    // it.
    engine.Step();

    EXPECT_EQ(coins.label->Text(), "100");
    EXPECT_EQ(coins.label->GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_FALSE(engine::Tweens::IsTweening(coins.label->GetTransform()));
    EXPECT_TRUE(engine::Tweens::IsTweening(*coins.icon));
    EXPECT_EQ(stars.label->Text(), "0");
    EXPECT_EQ(stars.label->GetTransform().LocalScale(), engine::Vector3::One());

    // Three punches of 0.05 s, then back to scale 1 over 0.2 s.
    bool punched = false;
    // Looks at every frame because a punch can pass through scale 1 on its way, and a single look
    // could miss it. Eight frames of 0.01 s cover 0.08 s, well inside the 0.15 s of punches.
    for (int frame = 0; frame < 8; ++frame) {
        engine.Step(0.01f);
        punched = punched || coins.icon->LocalScale().x != 1.0f;
    }
    EXPECT_TRUE(punched);
    // With the 0.08 s above this makes 0.48 s, past the 0.35 s that the whole pulse lasts.
    engine.StepSeconds(0.4f);
    EXPECT_FALSE(engine::Tweens::IsTweening(*coins.icon));
    EXPECT_FLOAT_EQ(coins.icon->LocalScale().x, 1.0f);

    // No step follows, so the label has to change inside SetCoin itself, through the change event.
    ResourcesManager::SetCoin(40);
    EXPECT_EQ(coins.label->Text(), "40");
    EXPECT_TRUE(engine::Tweens::IsTweening(*coins.icon));
    ResourcesManager::SetStar(3);
    EXPECT_EQ(stars.label->Text(), "3");
    EXPECT_EQ(stars.label->GetTransform().LocalScale(), engine::Vector3::One());

    // A destroyed counter must take its listeners off the shared events, or the last SetCoin would
    // call into an object that is gone. The check wants the events wholly empty, so an
    // EventRecorder added to this test would break it.
    engine.Destroy(coins.counter->GetGameObject());
    engine.Destroy(stars.counter->GetGameObject());
    engine.Step();
    EXPECT_TRUE(VEvents::OnChangeCoin().Empty());
    EXPECT_TRUE(VEvents::OnChangeStar().Empty());
    ResourcesManager::SetCoin(10);  // nothing left to show it
}

// The label exists on screen but is never given to the counter. Without it the refresh stops
// early, so even the wired icon doesn't pulse.
TEST_F(ResourcesManagerTest, CounterWithoutLabelDoesNothing) {
    engine::Engine engine;
    PlacedCounter<CoinGroup> coins(engine, true);
    coins.counter->icon = coins.icon;
    engine.Step();
    coins.counter->ShowCoin();
    EXPECT_EQ(coins.label->Text(), "");
    EXPECT_FALSE(engine::Tweens::IsTweening(*coins.icon));
}
