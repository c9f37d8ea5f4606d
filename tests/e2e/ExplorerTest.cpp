/*
 * Lets the explorer tap a small screen at random and checks when it stops, what it prints and that
 * a seed repeats a run. Each test adds buttons whose actions either break one of the explorer's
 * checks or move balances properly, then calls Explore, which returns the exit code and hands back
 * the report. Preferences are kept in memory, and resetting them gives a run its starting
 * balances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/save/VEvents.h"
#include "tests/e2e/route/Explorer.h"
#include "tests/e2e/route/RoutePlayer.h"

namespace vestique_test {
namespace {

// A screen of buttons the explorer taps at random, each doing what a case asks.
class ExplorerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::PlayerPrefs::UseMemory();
        VEvents::Reset();
        canvas = &Widgets::Canvas(engine, "Canvas").GetTransform();
        Widgets::EventSystem(engine);
    }
    // The object is named after its caption, so a button Log is reported as "tap Log (LogButton)".
    engine::Button& AddButton(const std::string& caption, float y, std::function<void()> action) {
        engine::RectTransform& rect = Widgets::Rect(caption + "Button", *canvas, {{0, 0}, {300, 120}});
        rect.SetAnchoredPosition({0, y});
        rect.GetGameObject().AddComponent<engine::Image>();
        auto& button = rect.GetGameObject().AddComponent<engine::Button>();
        button.AddListener(std::move(action));
        Widgets::Line("Label", rect, caption, {0, 0}, 36, engine::Color::White(), Widgets::WideLine);
        return button;
    }
    int Explore(float minutes, std::uint64_t seed, std::string& printed) {
        // A stream without a buffer drops what is written to it, so the player's own output stays
        // out of the compared report.
        std::ostream quiet(nullptr);
        route::RoutePlayer player(engine, quiet);
        std::ostringstream out;
        const int code = route::Explorer(player, out, {minutes, seed}).Run();
        printed = out.str();
        return code;
    }

    engine::Engine engine;
    engine::Transform* canvas = nullptr;
};

TEST_F(ExplorerTest, EachBrokenCheckStopsTheRunNamingItAndTheTapBefore) {
    struct Case {
        const char* caption;
        std::function<void(engine::Button&)> fault;
        const char* named;
    };
    // Steal and Stars write the preference directly, past the change event. Owe goes through
    // SetCoin, so the event is sent and the negative balance alone is at fault.
    const Case cases[] = {
        {"Log", [](engine::Button&) { engine::Log::Error("boom"); }, "an error was logged: boom"},
        {"Steal", [](engine::Button&) { engine::PlayerPrefs::SetInt(ResourcesManager::CoinKey, 5); },
         "coins moved from 100 to 5 without their change event"},
        {"Owe", [](engine::Button&) { ResourcesManager::SetCoin(-10); }, "coins went negative: -10"},
        {"Stars", [](engine::Button&) { engine::PlayerPrefs::SetInt(ResourcesManager::StarKey, 3); },
         "stars moved from 0 to 3 without their change event"},
        {"Vanish", [](engine::Button& self) { self.GetGameObject().SetActive(false); },
         "soft-lock: nothing to tap and nothing loading for 10 game seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The test framework has run this once already; it is repeated so that each case starts
        // from fresh balances, not from the 5 coins Steal leaves.
        SetUp();
        // Declared before the button is made because the listener captures it by reference; it is
        // set long before the first tap.
        engine::Button* made = nullptr;
        made = &AddButton(c.caption, 0, [&] { c.fault(*made); });
        std::string printed;
        EXPECT_EQ(Explore(1, 7, printed), 1);
        EXPECT_NE(printed.find(c.named), std::string::npos) << printed;
        EXPECT_NE(printed.find(std::string("tap ") + c.caption + " (" + c.caption + "Button) at 270,480"),
                  std::string::npos)
            << printed;
        // The engine is shared by the cases. A button left active could be tapped in the next one,
        // when the variables its listener refers to are gone.
        made->GetGameObject().SetActive(false);
    }
}

TEST_F(ExplorerTest, BalancesMovedThroughTheirEventsHoldAndTheSameSeedRepeatsARun) {
    int taps = 0;
    AddButton("Earn", -300, [&] { ResourcesManager::SetCoin(ResourcesManager::Coin() + 10); ++taps; });
    AddButton("Spend", 300, [&] {
        ResourcesManager::SetCoin(ResourcesManager::Coin() - 1);
        // At least 40, not exactly 40, because the fortieth tap may fall on Earn, which does not
        // check. Even forty taps on Spend leave 60 of the 100 coins, so the balance stays
        // positive.
        if (++taps >= 40) engine::Log::Error("the fortieth tap");
    });
    std::string first;
    // 0.2 minutes are 12 seconds, or 720 frames at 60 a second.
    EXPECT_EQ(Explore(0.2f, 11, first), 0) << first;
    EXPECT_NE(first.find("explore held for 720 frames"), std::string::npos) << first;

    // Long enough to reach the fortieth tap, twice from the same start.
    std::string again;
    std::string once;
    taps = 0;
    engine::PlayerPrefs::UseMemory();
    EXPECT_EQ(Explore(5, 3, once), 1);
    // The count and the balances must both go back, or the second run would differ with the same
    // seed.
    taps = 0;
    engine::PlayerPrefs::UseMemory();
    EXPECT_EQ(Explore(5, 3, again), 1);
    EXPECT_NE(once.find("an error was logged: the fortieth tap"), std::string::npos) << once;
    EXPECT_EQ(once, again);
}

}  // namespace
}  // namespace vestique_test
