#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/app/scenes/Widgets.h"

// The battle scene's look: colours, sizes and anchors of its screens, in one place, so moving a
// piece touches only this table. Positions are canvas units from the centre, y up.
struct GameplayLook {
    // Canvases, back to front.
    static constexpr int StageCanvasOrder = 0;
    static constexpr int PanelCanvasOrder = 10;
    static constexpr int PopupCanvasOrder = 20;
    static constexpr int ChainCanvasOrder = 30;

    static constexpr float TextWidth = Widgets::LineWidth;
    static constexpr int ButtonFont = Widgets::ButtonFont;
    static constexpr int TitleFont = 72;
    static constexpr int BodyFont = 52;
    static constexpr engine::Color ButtonText = Widgets::ButtonText;
    static constexpr engine::Color Ink{0.25f, 0.1f, 0.3f};
    static constexpr engine::Color Dimmer{0.05f, 0.02f, 0.08f, 0.55f};
    static constexpr engine::Color Card{1.0f, 0.93f, 0.97f};
    static constexpr engine::Color BarBack = Widgets::BarBack;
    static constexpr engine::Color BarFill{1.0f, 0.45f, 0.65f};
    static constexpr engine::Color Apply{0.9f, 0.3f, 0.55f};
    static constexpr engine::Color Video{0.35f, 0.6f, 0.95f};
    static constexpr engine::Color Quiet{0.55f, 0.5f, 0.6f};
    static constexpr engine::Color Gold{1.0f, 0.8f, 0.2f};
    static constexpr engine::Color Light{1.0f, 0.95f, 0.6f, 0.5f};

    // The stage, in world units. The dolls walk their lanes close enough that the judges' framing
    // of one doll keeps the other whole. The city's building fills the view behind them from above
    // the screen to below it; its name sits high, clear of the dolls' heads.
    static constexpr float LaneX = 1.8f;
    static constexpr engine::Vector3 BuildingAt{0, 21, -75};
    static constexpr engine::Vector2 BuildingSize{200, 100};
    static constexpr engine::Vector3 CatwalkAt{0, 0, -60};
    static constexpr engine::Vector2 CatwalkSize{14, 3};

    // The live-stream panel's comments rise from under the dolls' feet and fade before their knees.
    static constexpr engine::Vector2 CommentFeedSize{400, 700};
    static constexpr engine::Vector2 CommentFeedAt{-330, -520};

    // Outfit picker: three cells in a row near the bottom.
    // Clear of the banner along the bottom of the screen.
    static constexpr float PickerY = -540;
    static constexpr engine::Vector2 PickerCell{300, 380};
    static constexpr float PickerStep = 330;
    static constexpr engine::Vector2 CellImage{240, 240};
    static constexpr engine::Vector2 CellButton{240, 80};
    static constexpr engine::Vector2 TimeBar{900, 30};
    static constexpr float TimeBarY = -310;

    // Room kept inside a button around its caption; the video mark's side.
    static constexpr float CaptionPad = Widgets::CaptionPad;
    static constexpr float VideoMarkSide = Widgets::VideoMarkSide;
    static constexpr engine::Vector2 WideButton{420, 120};
    static constexpr engine::Vector2 SmallButton{300, 100};
    static constexpr engine::Vector2 RowButton{270, 120};
    static constexpr float RowButtonStep = 290;
    static constexpr engine::Vector2 CardSize{900, 1100};
    static constexpr engine::Vector2 BannerSize{700, 360};
    static constexpr engine::Vector2 IconSize{200, 200};
    static constexpr engine::Vector2 RowSize{800, 150};

    // Rank screen: the makeover suggestion over its lower half.
    static constexpr engine::Vector2 SuggestSize{960, 680};
    static constexpr engine::Vector2 SuggestAt{0, -400};
    static constexpr engine::Vector2 SuggestTextAt{0, 150};
    static constexpr float SuggestButtonX = 170;
    static constexpr float SuggestButtonY = -60;

    // A rung of the ranks ladder: the rank's name between its icons and its theme reward.
    static constexpr engine::Vector2 RungNameAt{60, 0};
    static constexpr engine::Vector2 RungNameSize{260, 100};
    static constexpr engine::Vector2 RungRewardAt{290, 0};
    static constexpr engine::Vector2 RungRewardSize{200, 180};
    static constexpr engine::Vector2 RungRewardPicture{180, 160};

    // Score popup: whose marks, over one card per judge.
    static constexpr engine::Vector2 ScoreWhoseAt{0, 555};
    static constexpr engine::Vector2 ScoreWhoseSize{760, 70};
    static constexpr engine::Vector2 ScoreCard{220, 220};
    static constexpr float ScoreCardStep = 260;
    static constexpr float ScoreCardY = 410;
    static constexpr engine::Vector2 ScoreMarkAt{0, 20};
    static constexpr engine::Vector2 ScoreJudgeAt{0, -70};
    static constexpr int JudgeFont = 32;

    // End popup: the arrow sweeps over the reward zones.
    static constexpr float ZonesY = 150;
    static constexpr float ZoneWidth = 160;
    static constexpr float ArrowReach = 400;
};
