#pragma once

// A screen of the battle as the battle's hub opens it: shown with or without the shared dimmer,
// hidden with its transition or at once.
class IBattleScreen {
public:
    virtual ~IBattleScreen() = default;
    virtual void Show(bool usingBG) = 0;
    virtual void Hide() = 0;
    // Hides at once, without what a screen adds to its hiding.
    virtual void HideView() = 0;
    // Activates the screen's object.
    virtual void Active() = 0;
    virtual bool IsActive() const = 0;
};
