/*
 * Builds the pose selector and announces its closing through an event, whether a time-out or
 * another caller hides it.
 */
#include "battle/popups/PopupPoseSelector.h"

#include "foundation/app/scenes/Widgets.h"
#include "foundation/core/EventDispatcher.h"

void PopupPoseSelector::Hide() {
    // An already inactive selector returns here, so a late time-out posts no second event.
    if (!GetGameObject().ActiveSelf()) return;
    // The shared dimmer stays as it is.
    HideViewOnly();
    EventDispatcher::Instance().PostEvent(EventID::HidePoseSelector);
}

PopupPoseSelector& PopupPoseSelector::Build(engine::Transform& parent) {
    auto& popup = Widgets::PopupScreen<PopupPoseSelector>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    Lay(popup, screen, "Pose", ButtonCount);
    return popup;
}
