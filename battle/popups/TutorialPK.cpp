/*
 * Places a hand picture on a chosen target and takes it away again. Build makes the hand once,
 * inactive, and the other methods only toggle and move that object.
 */
#include "battle/popups/TutorialPK.h"

#include "battle/scenes/GameplayLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/scenes/Widgets.h"

void TutorialPK::ShowTutorial(engine::Transform& target) {
    engine::GameObject* shown = hand.Get();
    if (!shown) return;
    shown->SetActive(true);
    // The position is set once per call, so the hand does not follow a target that moves
    // afterwards; another call is needed.
    shown->GetTransform().SetPosition(target.Position());
}

void TutorialPK::HideTutorial() {
    if (engine::GameObject* hidden = hand.Get()) hidden->SetActive(false);
}

TutorialPK& TutorialPK::Build(engine::Transform& parent) {
    engine::RectTransform& root = Widgets::Rect("TutorialPK", parent, {{0, 0}, {}});
    root.StretchToParent();
    auto& tutorial = root.GetGameObject().AddComponent<TutorialPK>();
    engine::Image& hand = Widgets::Decor("Hand", root, {{}, {140, 140}}, GameplayLook::Gold, "TutorialHand");
    hand.GetGameObject().SetActive(false);
    tutorial.hand = &hand.GetGameObject();
    return tutorial;
}
