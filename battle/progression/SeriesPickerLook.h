/*
 * Fixes the layout and colours of the series picker at compile time. Each box is a centre and a
 * size, and the card boxes are measured from the middle of a card, not of the popup.
 */
#pragma once

#include "engine/math/Color.h"
#include "foundation/app/scenes/CounterWidgets.h"
#include "foundation/app/scenes/Widgets.h"

// Where the series picker's pieces sit, their sizes and colours.
struct SeriesPickerLook {
    using Box = Widgets::Box;

    static constexpr engine::Color Dim{0.1f, 0.05f, 0.12f, 0.6f};
    static constexpr engine::Color Panel{1.0f, 0.95f, 0.97f};
    static constexpr engine::Color Text{0.25f, 0.1f, 0.25f};
    static constexpr engine::Color Close{0.55f, 0.2f, 0.45f};
    static constexpr engine::Color Tab{0.62f, 0.36f, 0.78f};
    static constexpr engine::Color Card{0.99f, 0.88f, 0.93f};
    static constexpr engine::Color Play{0.93f, 0.3f, 0.52f};
    static constexpr engine::Color Unlock{0.95f, 0.75f, 0.2f};
    static constexpr engine::Color Video{0.3f, 0.7f, 0.45f};

    static constexpr Box PopupBox{{0, 0}, {960, 1500}};
    static constexpr Box TitleBox{{0, 650}, {700, 90}};
    static constexpr Box CloseBox{{410, 680}, {100, 100}};
    static constexpr Box TabFreeBox{{-200, 540}, {300, 90}};
    static constexpr Box TabVipBox{{200, 540}, {300, 90}};
    static constexpr Box ListBox{{0, -90}, {900, 1180}};
    // With the spacing of 20, cards repeat every 270 units: four take 4 * 250 + 3 * 20 = 1060 of
    // the list's 1180, and a fifth shows in part.
    static constexpr engine::Vector2 CardSize{880, 250};
    static constexpr float CardSpacing = 20;
    static constexpr Box CardThumbBox{{-320, 0}, {200, 200}};
    static constexpr Box CardTitleBox{{-20, 60}, {360, 70}};
    static constexpr Box CardPriceBox{{-20, -40}, {360, 60}};
    // The right edge is 300 + 110 = 410, inside the card's half width of 440; the left edge, 190,
    // stays clear of the title ending at 160.
    static constexpr Box CardButtonBox{{300, 0}, {220, 110}};
    static constexpr Box StarFxBox{{0, 300}, {100, 100}};
    // The star balance that unlocks series, left of the title.
    static constexpr CounterWidgets::Look Stars{{{-320, 660}, {240, 90}}, Close, Unlock, {1, 1, 1}};
};
