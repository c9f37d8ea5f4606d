#include "battle/popups/ScorePopup.h"

#include <string>

#include "battle/scenes/BattleUi.h"
#include "battle/scenes/GameplayLook.h"
#include "foundation/content/AssetsManager.h"

void ScorePopup::ShowScore(int score1, int score2, int score3) {
    const int marks[3] = {score1, score2, score3};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (engine::Label* label = scores[i].Get()) label->SetText(std::to_string(marks[i]));
    }
    Show(false);
}

void ScorePopup::PlaySound() { AssetsManager::PlaySound2D("Point_sfx"); }

ScorePopup& ScorePopup::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = BattleUi::PopupScreen<ScorePopup>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 260.0f;
        engine::Image& judge = BattleUi::Panel("Judge" + std::to_string(i + 1), screen.GetTransform(), {220, 220},
                                               {x, 500}, L::Card);
        popup.scores[static_cast<std::size_t>(i)] =
            &BattleUi::Text("Score", judge.GetTransform(), "0", {}, L::TitleFont, L::Ink);
    }
    screen.SetActive(false);
    return popup;
}
