#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/Singleton.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/PopupSettingsGamePlay.h"

// What the scene wires into the persistent interface holder.
struct UIManagerFields {
    engine::WeakRef<PopupSettingsGamePlay> popupSettings;
    // The home screen's profile popup, set by the scene.
    engine::WeakRef<BaseUI> popupProfile;
    // The canvas on its own object; the interface camera gives it its world camera.
    engine::WeakRef<engine::Canvas> canvas;
};

// The persistent holder of the in-game settings popup, the profile popup and their canvas.
class UIManager : public Singleton<UIManager>, public UIManagerFields {
public:
    void Wire(const UIManagerFields& fields) { static_cast<UIManagerFields&>(*this) = fields; }

    void Start() override;
};
