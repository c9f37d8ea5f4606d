#pragma once

// What the stage asks of the battle screen.
class IStageScreen {
public:
    virtual ~IStageScreen() = default;
    // Hides the theme banner and its change button.
    virtual void HideBannerCity() = 0;
};
