/*
 * Shows and hides a screen through the view on its object, falling back to plain activation with a
 * warning when there is none. Show and HideView also drive the battle dimmer, while Active and
 * Inactive bypass both view and dimmer.
 */
#include "foundation/ui/BaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/ui/BattleDimmer.h"

void BaseUI::OnCreate() { View(); }

engine::UiView* BaseUI::View() {
    // A screen first shown before its creation hook ran still finds its view.
    if (!view) view = GetComponent<engine::UiView>();
    return view.Get();
}

void BaseUI::Show(bool usingBG) {
    if (usingBG) BattleDimmer::SwitchOn();
    // Stops a screen that is already active from being shown a second time.
    if (IsShowing()) return;
    ShowViewOnly();
}

void BaseUI::Hide() { HideView(); }

void BaseUI::Active() { GetGameObject().SetActive(true); }

void BaseUI::Inactive() { GetGameObject().SetActive(false); }

void BaseUI::HideView() {
    // Runs before the showing check, so the dimmer is switched off even if this screen is already
    // inactive.
    BattleDimmer::SwitchOffInBattle();
    if (IsShowing()) HideViewOnly();
}

bool BaseUI::IsShowing() const { return GetGameObject().ActiveSelf(); }

void BaseUI::ShowViewOnly() {
    if (engine::UiView* shown = View()) {
        // The view activates the object itself, so its show transition plays.
        shown->Show();
        return;
    }
    engine::Log::Warning("Screen '" + GetGameObject().Name() + "' has no view: shown at once");
    GetGameObject().SetActive(true);
}

void BaseUI::HideViewOnly() {
    if (engine::UiView* hidden = View()) {
        // The object is not deactivated here; that is left to the view, which plays the hide
        // transition.
        hidden->Hide();
        return;
    }
    engine::Log::Warning("Screen '" + GetGameObject().Name() + "' has no view: hidden at once");
    GetGameObject().SetActive(false);
}
