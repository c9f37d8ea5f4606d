/*
 * Shows three judge marks for one side, with a caption telling whose they are. Build creates the
 * caption and the cards and leaves the screen inactive. ShowWhose and ShowScore write into those
 * labels later, and ShowScore also opens the popup.
 */
#include "battle/popups/ScorePopup.h"

#include <string>

#include "battle/scenes/GameplayLook.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"

void ScorePopup::ShowScore(int score1, int score2, int score3) {
    const int marks[3] = {score1, score2, score3};
    // scores and marks both hold three entries, so one index serves both; a label that is gone is
    // skipped and the others still get their mark.
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (engine::Label* label = scores[i].Get()) label->SetText(std::to_string(marks[i]));
    }
    Show(false);
}

void ScorePopup::ShowWhose(bool isPlayer) {
    if (engine::Label* label = whose.Get()) label->SetText(isPlayer ? PlayerMarks : OpponentMarks);
}

void ScorePopup::PlaySound() { AssetsManager::PlaySound2D("Point_sfx"); }

ScorePopup& ScorePopup::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<ScorePopup>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    popup.whose = &Widgets::Text("Whose", screen.GetTransform(), {L::ScoreWhoseAt, L::ScoreWhoseSize}, "", L::BodyFont,
                                 L::ButtonText);
    for (int i = 0; i < 3; ++i) {
        const std::string judgeName = "Judge " + std::to_string(i + 1);
        // Centres the row on x = 0: cards 0, 1 and 2 land at -1, 0 and +1 times ScoreCardStep.
        const float x = (static_cast<float>(i) - 1.0f) * L::ScoreCardStep;
        engine::Image& judge = Widgets::Panel("Judge" + std::to_string(i + 1), screen.GetTransform(),
                {{x, L::ScoreCardY}, L::ScoreCard}, L::Card);
        popup.scores[static_cast<std::size_t>(i)] =
            &Widgets::Line("Score", judge.GetTransform(), "0", L::ScoreMarkAt, L::TitleFont, L::Ink);
        Widgets::Line("Judge", judge.GetTransform(), judgeName, L::ScoreJudgeAt, L::JudgeFont, L::Ink);
    }
    screen.SetActive(false);
    return popup;
}
