#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/GuiBehaviour.h"

namespace engine {
class Engine;
}

namespace NqToolKit {

// The ad module's debug panel, drawn in immediate mode in a grid of screen-sized cells: the consent
// question until one is stored, then the banner, interstitial and consent controls, and with details
// one button per network.
class TestAds : public engine::GuiBehaviour {
public:
    static constexpr const char* CONSENT_QUESTION =
        "Do you prefer random ads in your app or ads relevant to you? If you choose Random no personalized data "
        "will be collected. If you choose personal all data collected will be used only to serve ads relevant to "
        "you.";
    static constexpr const char* TEST_PLACEMENT = "button_test";
    static constexpr int ROWS = 13;
    static constexpr int QUESTION_ROWS = 3;

    float buttonWidth = 0;
    float buttonHeight = 0;
    int nrOfButtons = 4;
    bool showDetails = false;
    bool bottom = true;

    void OnCreate() override;
    void Start() override;

    void InterstitialClosed(const std::string& advertiser);
    void CompleteMethod(bool completed, const std::string& advertiser);

    static TestAds& Build(engine::Engine& engine);

protected:
    void OnGUI(engine::ImmediateGui& gui) override;

private:
    // The cell of the grid: nrOfButtons to a row, from the top left.
    engine::Rect Cell(int index) const;
    void AskConsent(engine::ImmediateGui& gui);
    void Controls(engine::ImmediateGui& gui);
    void Details(engine::ImmediateGui& gui, int firstCell);
};

}  // namespace NqToolKit
