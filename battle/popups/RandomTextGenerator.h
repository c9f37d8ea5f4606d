#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Label.h"

// A theme roulette label: while started it shows a random theme name each frame.
class RandomTextGenerator : public engine::Component {
public:
    engine::WeakRef<engine::Label> textMeshPro;
    std::vector<std::string> possibleStrings;
    float duration = 2.0f;

    // Every theme name, in member order.
    void Start() override;
    void Update() override;

    void StartText(float newDuration);
    // The theme of the text shown.
    void SetThemeType();

    bool IsStarted() const { return _isStart; }

private:
    bool _isStart = false;
    float _countdown = 0.0f;
};
