#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/view/UiView.h"

// Base of the game's overlay screens and popups: shown while its object is active; the view on the
// same object plays the show and hide transitions. Showing can switch the battle screen's dimmer on.
class BaseUI : public engine::Component {
public:
    engine::WeakRef<engine::UiView> view;

    // Takes the view on its own object when none was given.
    void OnCreate() override;

    // usingBG switches the battle dimmer on, even when the screen is showing already.
    virtual void Show(bool usingBG);
    virtual void Hide();
    virtual void Active();
    virtual void Inactive();

    // Hide's own steps, whatever a derived screen does in its Hide.
    void HideView();

protected:
    bool IsShowing() const;
    // The view's show, or plain activation when there is no view.
    void ShowViewOnly();
    void HideViewOnly();

private:
    engine::UiView* View();
};
