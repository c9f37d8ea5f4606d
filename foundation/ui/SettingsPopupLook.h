/*
 * Gathers the popup's layout as compile-time constants; the colours come from Widgets, so a change
 * there carries over.
 */
#pragma once

#include "engine/math/Color.h"
#include "foundation/app/scenes/Widgets.h"

// Where the in-game settings popup's pieces sit on its panel, their sizes and colours.
struct SettingsPopupLook {
    using Box = Widgets::Box;

    static constexpr engine::Color Panel = Widgets::PanelColor;
    static constexpr engine::Color Button = Widgets::ButtonColor;
    static constexpr engine::Color Ink = Widgets::TitleInk;

    static constexpr engine::Vector2 PanelSize{860, 1100};
    static constexpr engine::Vector2 TitleAt{0, 450};
    static constexpr int TitleFont = 72;
    // Taken as centre offsets, the box reaches 360 + 55 = 415 and 480 + 55 = 535, inside the
    // panel's half size of 430 by 550.
    static constexpr Box CloseBox{{360, 480}, {110, 110}};
    static constexpr int CloseFont = 56;
    static constexpr Widgets::SwitchRow Switches{{220, 200}, 230, 260, 95, {250, 60}, 36, Button, Ink};
    // Ends at -80 - 70 = -150, while the box below starts at -260 + 70 = -190, leaving a gap of
    // 40.
    static constexpr Box HomeBox{{0, -80}, {420, 140}};
    static constexpr Box PolicyBox{{0, -260}, {420, 140}};
    static constexpr int WideFont = 44;
    static constexpr engine::Vector2 VersionAt{0, -470};
    static constexpr int VersionFont = 36;
};
