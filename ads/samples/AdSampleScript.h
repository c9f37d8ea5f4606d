#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace NqToolKit {

class Implementation;
class TestAds;

// Plays the sample scene's controls the way a person at the window would: each step taps one control
// at its time (seconds since start, unscaled), then the run ends. A step names a button of the debug
// panel by its text, or a button of the scene by its object's name.
class AdSampleScript : public engine::Component {
public:
    struct Step {
        float atSeconds;
        std::string control;
    };

    std::vector<Step> steps;
    // Seconds after the last step before the run ends.
    float settleSeconds = 3;
    engine::WeakRef<TestAds> panel;
    engine::WeakRef<Implementation> sample;

    // The debug panel's consent and controls, three rewarded videos, an app-open ad and an interstitial.
    static std::vector<Step> Standard();

    void Update() override;
    int TapsMade() const { return taps_; }
    bool Finished() const { return finished_; }

private:
    void Play(const Step& step);
    // The control's middle in screen pixels (origin top left); false when it is not on screen.
    bool FindControl(const std::string& control, float& x, float& y) const;
    void Finish();

    std::size_t next_ = 0;
    int taps_ = 0;
    bool finished_ = false;
};

}  // namespace NqToolKit
