#pragma once

#include "battle/progression/ISeriesTutorial.h"
#include "home/screen/Spotlight.h"

namespace HomeScreen {

// The first-run PK tutorial's spotlight: the home's play button, then the series picker's first card.
class Tutorial : public Spotlight, public ISeriesTutorial {
public:
    engine::WeakRef<engine::Transform> battleBtnHand;
    engine::WeakRef<engine::Transform> playBtnHand;

    void ShowTutorialHome(engine::RectTransform* target);
    void ShowTutorialPkSeries(engine::RectTransform* target) override;
    void SetHand(engine::Transform& hand) { RaiseHand(hand); }
};

}  // namespace HomeScreen
