#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The battle scene's look: colours, sizes and anchors of its screens, in one place, so moving a
// piece touches only this table. Positions are canvas units from the centre, y up.
struct GameplayLook {
    // Canvases, back to front.
    static constexpr int StageCanvasOrder = 0;
    static constexpr int PanelCanvasOrder = 10;
    static constexpr int PopupCanvasOrder = 20;
    static constexpr int ChainCanvasOrder = 30;

    static constexpr float TextWidth = 900;
    static constexpr int ButtonFont = 44;
    static constexpr int TitleFont = 72;
    static constexpr int BodyFont = 52;
    static constexpr engine::Color ButtonText{1.0f, 1.0f, 1.0f};
    static constexpr engine::Color Ink{0.25f, 0.1f, 0.3f};
    static constexpr engine::Color Dimmer{0.05f, 0.02f, 0.08f, 0.55f};
    static constexpr engine::Color Card{1.0f, 0.93f, 0.97f};
    static constexpr engine::Color BarBack{0.35f, 0.3f, 0.4f, 0.8f};
    static constexpr engine::Color BarFill{1.0f, 0.45f, 0.65f};
    static constexpr engine::Color Apply{0.9f, 0.3f, 0.55f};
    static constexpr engine::Color Video{0.35f, 0.6f, 0.95f};
    static constexpr engine::Color Quiet{0.55f, 0.5f, 0.6f};
    static constexpr engine::Color Gold{1.0f, 0.8f, 0.2f};
    static constexpr engine::Color Light{1.0f, 0.95f, 0.6f, 0.5f};

    // Outfit picker: three cells in a row near the bottom.
    static constexpr float PickerY = -640;
    static constexpr engine::Vector2 PickerCell{300, 380};
    static constexpr float PickerStep = 330;
    static constexpr engine::Vector2 CellImage{240, 240};
    static constexpr engine::Vector2 CellButton{240, 80};
    static constexpr engine::Vector2 TimeBar{900, 30};
    static constexpr float TimeBarY = -400;

    static constexpr engine::Vector2 WideButton{420, 120};
    static constexpr engine::Vector2 SmallButton{300, 100};
    static constexpr engine::Vector2 CardSize{900, 1100};
    static constexpr engine::Vector2 BannerSize{700, 360};
    static constexpr engine::Vector2 IconSize{200, 200};
    static constexpr engine::Vector2 RowSize{800, 150};

    // End popup: the arrow sweeps over the reward zones.
    static constexpr float ZonesY = 150;
    static constexpr float ZoneWidth = 160;
    static constexpr float ArrowReach = 400;
};
