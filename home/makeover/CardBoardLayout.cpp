/*
 * Builds the card grids of the pose and fight boards out of shared widgets. Each Build adds its
 * board to the page's object and fills items in index order, which the board later relies on to
 * match card i with record i. The cards start without records; what they show and which buttons
 * stay visible is settled when the board sets them up.
 */
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "home/makeover/FightBoard.h"
#include "home/makeover/MakeoverLook.h"
#include "home/makeover/PoseGrid.h"

namespace SelfCare {

namespace {

using Look = MakeoverLook;

// Touches only the fields that pose and fight cards share, so one template serves both.
template <typename Card>
Card& MakeCard(engine::Transform& page, int index) {
    const int column = index % Look::CardsPerLine;
    const int row = index / Look::CardsPerLine;
    // Centres the line on x = 0: with three cards per line, columns 0, 1 and 2 would sit at -1, 0
    // and 1 steps, and with four the outer ones at -1.5 and 1.5.
    const float x = Look::CardStepX * (static_cast<float>(column) - (Look::CardsPerLine - 1) / 2.0f);
    // Rows run downwards from 105; with three cards per line, index 4 falls in column 1 of row 1,
    // one CardStepY lower.
    const float y = 105 - Look::CardStepY * static_cast<float>(row);
    engine::Image& back = Widgets::Picture("Card" + std::to_string(index), page, {{x, y}, Look::CardSize}, Look::Cell);
    auto& card = back.GetGameObject().AddComponent<Card>();
    card.background = &back;
    // The card's own coloured picture is its look when not tried on; a flat fill would read as a blank card.
    card.normalSprite = back.Picture();
    card.selectedSprite = "Selected";
    card.icon = &Widgets::Picture("Icon", back.GetTransform(), Look::CardIconBox, Look::Cell);
    // The icon takes no pointer hits, so it cannot catch presses on the card.
    card.icon->raycastTarget = false;
    card.selectedMark = &Widgets::SelectedMark(back.GetTransform(), Look::CardSelectedBox, Look::Apply);
    engine::Image& check = Widgets::Picture("Checked", back.GetTransform(), Look::CardCheckBox, Look::Check);
    check.SetPicture("");
    card.checkedGameObject = &check.GetGameObject();
    card.tryButton = &Widgets::Button("TryButton", back.GetTransform(), Look::CardTryBox, Look::Try, "Try", 30);
    // Shares its box with the video button below; Bind shows at most one of the two.
    card.applyButton = &Widgets::Button("ApplyButton", back.GetTransform(), Look::CardActionBox, Look::Apply, "Use", 30);
    card.adsButton = &Widgets::Button("AdsButton", back.GetTransform(), Look::CardActionBox, Look::Video, "Video", 30);
    return card;
}

}  // namespace

PoseGrid& PoseGrid::Build(engine::Transform& page, int cards) {
    auto& board = page.GetGameObject().AddComponent<PoseGrid>();
    // The number of cards is independent of the records; SetupItems hides any card beyond them.
    for (int i = 0; i < cards; ++i) board.items.emplace_back(&MakeCard<ItemPose>(page, i));
    return board;
}

FightBoard& FightBoard::Build(engine::Transform& page, int cards) {
    auto& board = page.GetGameObject().AddComponent<FightBoard>();
    for (int i = 0; i < cards; ++i) board.items.emplace_back(&MakeCard<ItemFight>(page, i));
    return board;
}

}  // namespace SelfCare
