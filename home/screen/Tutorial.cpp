/*
 * Runs the inherited spotlight for two targets, each with its own hand, and puts the hand on the
 * target without waiting for the routine's delay.
 */
#include "home/screen/Tutorial.h"

#include "engine/core/GameObject.h"

namespace HomeScreen {

void Tutorial::ShowTutorialHome(engine::RectTransform* target) {
    StartRoutine(YieldShowTutorial(target, battleBtnHand, false));
    if (target && battleBtnHand) PlaceAt(*battleBtnHand, *target);
}

void Tutorial::ShowTutorialPkSeries(engine::RectTransform* target) {
    // Once playBtnHand becomes the current hand, DeActive no longer reaches this one.
    if (engine::Transform* hand = battleBtnHand.Get()) hand->GetGameObject().SetActive(false);
    StartRoutine(YieldShowTutorial(target, playBtnHand, false));
    if (target && playBtnHand) PlaceAt(*playBtnHand, *target);
}

}  // namespace HomeScreen
