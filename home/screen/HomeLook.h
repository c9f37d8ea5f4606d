#pragma once

#include "engine/math/Color.h"
#include "foundation/app/scenes/CounterWidgets.h"
#include "foundation/app/scenes/Widgets.h"

// Where the home's pieces sit on the 1080x1920 canvas, their sizes and colours.
struct HomeLook {
    using Box = Widgets::Box;

    static constexpr int HomeCanvasOrder = 0;
    // The makeover spotlight points at home buttons only, so any popup opened over the home covers it.
    static constexpr int MakeoverTutorialCanvasOrder = 5;
    static constexpr int PopupCanvasOrder = 10;
    // The PK spotlight's second step lies on the series picker, so it draws above the popups.
    static constexpr int TutorialCanvasOrder = 20;

    static constexpr engine::Color Background{0.98f, 0.86f, 0.91f};
    static constexpr engine::Color TopBar{0.55f, 0.2f, 0.45f};
    static constexpr engine::Color Play{0.93f, 0.3f, 0.52f};
    static constexpr engine::Color Mode{0.62f, 0.36f, 0.78f};
    static constexpr engine::Color Side{0.36f, 0.56f, 0.84f};
    static constexpr engine::Color Makeover{0.96f, 0.56f, 0.25f};
    static constexpr engine::Color Text{0.25f, 0.1f, 0.25f};
    static constexpr engine::Color Light{1, 1, 1};
    static constexpr engine::Color Panel = Widgets::PanelColor;
    static constexpr engine::Color Dim = Widgets::OverlayDim;
    static constexpr engine::Color Coin{0.95f, 0.75f, 0.2f};
    static constexpr engine::Color Video{0.3f, 0.7f, 0.45f};
    static constexpr engine::Color Hand{1.0f, 0.85f, 0.7f};

    // Home screen; the bottom strip (below y -760) stays free for the banner ad.
    static constexpr Box TopBarBox{{0, 880}, {1080, 160}};
    static constexpr Box AvatarBox{{-430, 880}, {130, 130}};
    static constexpr Box TitleBox{{0, 700}, {900, 120}};
    static constexpr Box DollBox{{0, 160}, {520, 900}};
    static constexpr Box PlayBox{{0, -620}, {460, 170}};
    static constexpr Box DuetBox{{-390, -680}, {200, 120}};
    static constexpr Box CompetitionBox{{390, -680}, {200, 120}};
    static constexpr Box MakeoverGroupBox{{390, 380}, {240, 240}};
    static constexpr Box MakeoverBox{{0, 0}, {220, 220}};
    static constexpr Box TaskBox{{-440, 560}, {160, 110}};
    static constexpr Box QuestBox{{-440, 420}, {160, 110}};
    static constexpr Box ShopBox{{-440, 280}, {160, 110}};
    static constexpr Box CheatBox{{440, 700}, {120, 80}};
    // The coin balance, at the right of the top bar.
    static constexpr CounterWidgets::Look Coins{{{330, 880}, {320, 100}}, {0.35f, 0.1f, 0.3f}, Coin, Light};

    // Upgrade panel: two tracks side by side under the doll.
    static constexpr Box BodyTrackBox{{-270, -330}, {500, 240}};
    static constexpr Box FaceTrackBox{{270, -330}, {500, 240}};
    static constexpr Box TrackTitleBox{{0, 85}, {480, 50}};
    static constexpr Box TrackLevelBox{{-120, 30}, {220, 50}};
    static constexpr Box TrackPercentBox{{120, 30}, {220, 50}};
    static constexpr Box TrackButtonBox{{0, -55}, {300, 90}};
    static constexpr Box InfoBox{{480, -160}, {90, 90}};
    static constexpr Box ChatBox{{0, 150}, {380, 90}};

    // Popups.
    static constexpr Box PopupBox{{0, 0}, {960, 1500}};
    static constexpr Box PopupTitleBox{{0, 650}, {800, 90}};
    static constexpr Box CloseBox{{420, 690}, {100, 100}};
    static constexpr Box TabFreeBox{{-200, 540}, {300, 90}};
    static constexpr Box TabVipBox{{200, 540}, {300, 90}};
    static constexpr Box ListBox{{0, -90}, {900, 1180}};
    static constexpr engine::Vector2 CardSize{880, 260};
    static constexpr Box CardThumbBox{{-320, 0}, {200, 200}};
    static constexpr Box CardTitleBox{{0, 60}, {360, 70}};
    static constexpr Box CardPriceBox{{0, -40}, {360, 60}};
    static constexpr Box CardButtonBox{{300, 0}, {220, 110}};
    // The spotlight's hand: the point on the target, and the hand's picture beside it.
    static constexpr Box HandPointBox{{0, 0}, {0, 0}};
    static constexpr Box HandBox{{120, -100}, {110, 110}};
    // The profile's switches.
    static constexpr Widgets::SwitchRow Switches{{260, 150}, -20, 290, -130, {270, 60}, 36, Side, Text};
};
