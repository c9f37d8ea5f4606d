/*
 * Checks how a route finds and taps buttons on a small hand-built screen. The fixture makes a
 * canvas, a popup canvas drawn above it and an event system; its buttons add their names to one
 * string, so a test can compare what was clicked and in which order. The first tests ask the
 * finder directly and tap the point it gives, and the last two run short routes through a player
 * and read its printed report.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/scenes/Widgets.h"
#include "tests/e2e/route/ButtonFinder.h"
#include "tests/e2e/route/GameRoute.h"
#include "tests/e2e/route/RoutePlayer.h"
#include "tests/e2e/route/RouteStep.h"

namespace vestique_test {
namespace {

// A screen of buttons on the game's 1080x1920 canvas (540x960 pixels), as a scene would build it.
class ButtonFinderTest : public ::testing::Test {
protected:
    // The sorting order of 10 puts the popup canvas above the first one, which the covering tests
    // rely on. TapFound needs the event system and does not check for it.
    void SetUp() override {
        canvas = &Widgets::Canvas(engine, "Canvas").GetTransform();
        popupCanvas = &Widgets::Canvas(engine, "PopupCanvas", 10).GetTransform();
        Widgets::EventSystem(engine);
    }
    // A button with a caption, counting its clicks; centred at `position` on the canvas.
    engine::Button& AddButton(const std::string& name, const std::string& caption, engine::Vector2 position,
                              engine::Transform* parent = nullptr) {
        // The size is in canvas units: 300x120 becomes 150x60 pixels on the screen.
        engine::RectTransform& rect = Widgets::Rect(name, parent ? *parent : *canvas, {{0, 0}, {300, 120}});
        rect.SetAnchoredPosition(position);
        rect.GetGameObject().AddComponent<engine::Image>();
        auto& button = rect.GetGameObject().AddComponent<engine::Button>();
        // The name is captured by value because the reference parameter ends with this call, while
        // the listener runs later.
        button.AddListener([this, name] { clicks += name + ";"; });
        // Without a caption no label is made, which leaves the object's name as the way to find
        // the button.
        if (!caption.empty()) Widgets::Line("Label", rect, caption, {0, 0}, 36, engine::Color::White(),
                Widgets::WideLine);
        return button;
    }
    // An image without a button: it takes no clicks of its own but hides what lies under it from
    // the finder.
    engine::Image& Cover(engine::Transform& parent, engine::Vector2 position, engine::Vector2 size) {
        engine::RectTransform& rect = Widgets::Rect("Cover", parent, {{0, 0}, size});
        rect.SetAnchoredPosition(position);
        return rect.GetGameObject().AddComponent<engine::Image>();
    }
    // Taps where the finder says, as the route player does.
    void TapFound(const std::string& what) {
        const auto target = route::ButtonFinder(engine).Find(what);
        ASSERT_TRUE(target) << what;
        engine::EventSystem::Current(engine)->Tap(target->at.x, target->at.y);
    }

    engine::Engine engine;
    engine::Transform* canvas = nullptr;
    engine::Transform* popupCanvas = nullptr;
    std::string clicks;
};

TEST_F(ButtonFinderTest, FindsButtonsByCaptionOrNameAtTheirDrawnPlace) {
    // The caption is found without its markup tags.
    AddButton("PlayButton", "<b>PLAY</b>", {0, -620});
    AddButton("CloseButton", "", {400, 800});
    const route::ButtonFinder finder(engine);

    const auto play = finder.Find("PLAY");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->name, "PlayButton");
    // Canvas units are halved on the 540x960 screen; y grows downwards on the screen.
    EXPECT_FLOAT_EQ(play->at.x, 270);
    // The canvas position of -620 is 310 pixels below the middle at 480, so 790. CloseButton at
    // 400,800 lands at 470,80 in the same way.
    EXPECT_FLOAT_EQ(play->at.y, 480 + 310);
    EXPECT_EQ(finder.Find("PlayButton")->caption, "PLAY");
    EXPECT_EQ(finder.Find("CloseButton")->Shown(), "CloseButton");
    // The match is exact, in case and in length: "Play" is neither the caption PLAY nor the name
    // PlayButton.
    EXPECT_FALSE(finder.Find("Play"));
    EXPECT_EQ(finder.Describe(), "PLAY, CloseButton");

    TapFound("PLAY");
    TapFound("CloseButton");
    EXPECT_EQ(clicks, "PlayButton;CloseButton;");
}

TEST_F(ButtonFinderTest, WhatAPlayerCannotTapIsNotFound) {
    // Each button here is out of reach for a different reason, so a failure names the rule that
    // broke.
    AddButton("Hidden", "Hidden", {0, 0}).GetGameObject().SetActive(false);
    AddButton("Locked", "Locked", {0, 300}).interactable = false;
    // 1500 units up is 750 pixels above the middle, which puts the centre at -270, well past the
    // top edge.
    AddButton("OffScreen", "OffScreen", {0, 1500});
    AddButton("Covered", "Covered", {0, -300});
    // A popup's panel lies over the whole of it, on a canvas drawn above.
    Cover(*popupCanvas, {0, -300}, {400, 200});
    engine::GameObject& group = Widgets::Rect("Group", *canvas, {{0, 0}, {1080, 1920}}).GetGameObject();
    // The button itself stays active; it is its parent that gets switched off.
    AddButton("InGroup", "InGroup", {0, 600}, &group.GetTransform());
    group.SetActive(false);

    const route::ButtonFinder finder(engine);
    for (const char* name : {"Hidden", "Locked", "OffScreen", "Covered", "InGroup"}) EXPECT_FALSE(finder.Find(name)) << name;
    EXPECT_EQ(finder.Describe(), "nothing");
    group.SetActive(true);
    // The finder looks once a frame: the group shows on the next.
    EXPECT_FALSE(finder.Find("InGroup"));
    engine.StepHeadless();
    EXPECT_TRUE(finder.Find("InGroup"));
}

TEST_F(ButtonFinderTest, APartlyCoveredButtonIsTappedWhereItShows) {
    // The cover is 55 pixels square on a button of 150x60, so about 47 pixels stay free on its
    // left and right; the point returned has to move off the middle.
    AddButton("PlayButton", "PLAY", {0, 0});
    // A pointing hand over its middle, on top.
    Cover(*popupCanvas, {0, 0}, {110, 110});
    const auto target = route::ButtonFinder(engine).Find("PLAY");
    ASSERT_TRUE(target);
    EXPECT_NE(target->at.x, 270);
    TapFound("PLAY");
    EXPECT_EQ(clicks, "PlayButton;");
}

TEST_F(ButtonFinderTest, ARouteStopsAtTheStepItCannotTakeAndSaysWhatWasThere) {
    AddButton("PlayButton", "PLAY", {0, 0});
    std::ostringstream out;
    route::RoutePlayer player(engine, out);
    // Each step pairs the text used in the report with an action that returns whether it worked.
    const route::Route route{
        {"tap PLAY", [](route::RoutePlayer& p) { return p.Tap("PLAY", 1); }},
        {"tap Shop", [](route::RoutePlayer& p) { return p.Tap("Shop", 0.5f); }},
        {"never taken", [](route::RoutePlayer&) { return true; }},
    };
    // The result is the number of the failed step counted from 1, and the third step is not run.
    EXPECT_EQ(route::PlayRoute(player, route), 2);
    EXPECT_EQ(clicks, "PlayButton;");
    EXPECT_NE(out.str().find("tap PLAY (PlayButton) at 270,480 on "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("route stopped at step 2 (tap Shop): nothing captioned or named \"Shop\" to tap on "),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("within 0.5 s; tappable: PLAY"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("route complete"), std::string::npos);
}

// A step that seemed to go well but logged an error (a save that failed) fails the route at its end.
TEST_F(ButtonFinderTest, AnErrorLoggedOnTheWayFailsTheRouteAtItsEnd) {
    // This is a second listener beside the counting one. The tap itself succeeds, so only the
    // check at the end can fail the route.
    AddButton("SaveButton", "Save", {0, 0}).AddListener([] { engine::Log::Error("[PlayerPrefs] Could not save"); });
    std::ostringstream out;
    route::RoutePlayer player(engine, out);
    const route::Route route{
        {"tap Save", [](route::RoutePlayer& p) { return p.Tap("Save", 1); }},
        route::GameRoute::NoErrorLogged(),
    };
    // The check is the second step. It has to stand last, since it can only see errors logged
    // before it runs.
    EXPECT_EQ(route::PlayRoute(player, route), 2);
    EXPECT_NE(out.str().find("(the game logged no error): 1 error(s) logged, the last: [PlayerPrefs] Could not save"),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace vestique_test
