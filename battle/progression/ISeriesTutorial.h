#pragma once

namespace engine {
class RectTransform;
}

// The home's first-run spotlight as the series picker uses it: step 2 on a card's play button.
class ISeriesTutorial {
public:
    virtual ~ISeriesTutorial() = default;
    virtual void ShowTutorialPkSeries(engine::RectTransform* target) = 0;
};
