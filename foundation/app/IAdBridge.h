#pragma once

// What the game's screens ask of the game's ad bridge.
class IAdBridge {
public:
    virtual ~IAdBridge() = default;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
};
