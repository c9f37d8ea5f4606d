#pragma once

#include "engine/math/Color.h"
#include "foundation/app/scenes/CounterWidgets.h"
#include "foundation/app/scenes/Widgets.h"

// Where the makeover's pieces sit on the 1080x1920 canvas, their sizes and colours.
struct MakeoverLook {
    using Box = Widgets::Box;

    static constexpr int ScreenCanvasOrder = 0;
    static constexpr int PopupCanvasOrder = 10;

    static constexpr engine::Color Background{0.96f, 0.9f, 0.97f};
    static constexpr engine::Color Panel{1.0f, 0.96f, 0.98f};
    static constexpr engine::Color Tab{0.62f, 0.36f, 0.78f};
    static constexpr engine::Color Slot{0.75f, 0.55f, 0.85f};
    static constexpr engine::Color Home{0.55f, 0.2f, 0.45f};
    static constexpr engine::Color Coin{0.95f, 0.75f, 0.2f};
    static constexpr engine::Color Photo{0.93f, 0.3f, 0.52f};
    static constexpr engine::Color Reset{0.36f, 0.56f, 0.84f};
    static constexpr engine::Color Try{0.36f, 0.56f, 0.84f};
    static constexpr engine::Color Apply{0.93f, 0.3f, 0.52f};
    static constexpr engine::Color Video{0.3f, 0.7f, 0.45f};
    static constexpr engine::Color Cell{1, 1, 1};
    static constexpr engine::Color Check{0.2f, 0.75f, 0.35f};
    static constexpr engine::Color Lock{0.2f, 0.1f, 0.25f, 0.75f};
    static constexpr engine::Color Text{0.25f, 0.1f, 0.25f};
    static constexpr engine::Color Dim = Widgets::OverlayDim;
    static constexpr engine::Color Flash{1, 1, 1};

    // The doll: its normal anchor, the head close-up anchor and the lower one.
    static constexpr Box DollParentBox{{0, 700}, {10, 10}};
    static constexpr Box TopPointBox{{0, 900}, {10, 10}};
    static constexpr Box BottomPointBox{{0, 200}, {10, 10}};
    static constexpr Box DollBox{{0, 0}, {900, 1500}};
    static constexpr Box DollFxBox{{0, 250}, {400, 400}};

    // The screen's buttons.
    static constexpr Box HomeBox{{-440, 860}, {150, 120}};
    static constexpr Box GiftBox{{440, 860}, {150, 120}};
    static constexpr Box PhotoBox{{440, 690}, {150, 120}};
    static constexpr Box ResetBox{{-440, 690}, {150, 120}};
    // The coin balance, between the home and coin-pack buttons.
    static constexpr CounterWidgets::Look Coins{{{0, 860}, {320, 100}}, {0.55f, 0.2f, 0.45f}, Coin, {1, 1, 1}};

    // The wardrobe panel: top-level tabs, slot tabs, then the page area; the bottom strip (below
    // y -760) stays free for the banner ad, which the makeover keeps on.
    static constexpr Box PanelBox{{0, -460}, {1080, 600}};
    static constexpr Box TopTabBox{{0, 255}, {340, 90}};
    static constexpr float TopTabStep = 350;
    static constexpr Box PageBox{{0, -50}, {1080, 500}};
    static constexpr Box SlotTabBox{{0, 200}, {92, 90}};
    static constexpr float SlotTabStep = 97;
    static constexpr Box GridBox{{0, -50}, {1040, 380}};
    static constexpr engine::Vector2 CellSize{240, 280};
    static constexpr engine::Vector2 CellSpacing{16, 16};
    static constexpr int CellsPerLine = 4;
    static constexpr Box CellIconBox{{0, 40}, {180, 180}};
    static constexpr Box CellCheckBox{{90, 110}, {50, 50}};
    // The "Selected" ribbon across the top of the tried-on cell's picture.
    static constexpr Box CellSelectedBox{{0, 112}, {236, 48}};
    static constexpr Box CellTryBox{{-60, -78}, {110, 52}};
    static constexpr Box CellActionBox{{60, -78}, {110, 52}};
    static constexpr Box CellVideoBox{{0, -122}, {230, 30}};
    static constexpr Box LockBox{{0, -50}, {1040, 380}};
    static constexpr Box UnlockBox{{0, -50}, {420, 120}};

    // Pose and fight boards: one card per record of the shipped catalogue, in its order.
    static constexpr int PoseCards = 8;
    static constexpr int FightCards = 5;
    static constexpr engine::Vector2 CardSize{240, 220};
    static constexpr float CardStepX = 256;
    static constexpr float CardStepY = 230;
    static constexpr int CardsPerLine = 4;
    static constexpr Box CardIconBox{{0, 30}, {130, 130}};
    static constexpr Box CardCheckBox{{90, 85}, {40, 40}};
    static constexpr Box CardSelectedBox{{0, 86}, {236, 44}};
    static constexpr Box CardTryBox{{-60, -80}, {110, 50}};
    static constexpr Box CardActionBox{{60, -80}, {110, 50}};

    // The photo popup.
    static constexpr Box PostBox{{0, 110}, {860, 1300}};
    static constexpr Box PostDollBox{{0, 40}, {700, 1120}};
    static constexpr Box LocationBox{{0, 620}, {700, 70}};
    static constexpr Box ShareCountBox{{-200, -600}, {300, 60}};
    static constexpr Box LikeCountBox{{200, -600}, {300, 60}};
    static constexpr Box SaveBox{{-200, -680}, {320, 120}};
    static constexpr Box ShareBox{{200, -680}, {320, 120}};
    static constexpr Box HidePhotoBox{{400, 740}, {100, 100}};

    // The coin pack.
    static constexpr Box GiftPanelBox{{0, 0}, {800, 900}};
    static constexpr Box GiftTitleBox{{0, 330}, {700, 90}};
    static constexpr Box GiftCountBox{{0, 80}, {400, 90}};
    static constexpr Box GiftVideoBox{{0, -180}, {460, 140}};
    static constexpr Box GiftCloseBox{{340, 390}, {100, 100}};
};
