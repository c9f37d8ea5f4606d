#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"

// Base of the simple popups: shown while its object is active, its body punched on showing (on
// real time, so it plays while the game is paused), closed by its close button.
class BasePopup : public engine::Component {
public:
    static constexpr float PunchDuration = 0.3f;
    static constexpr int PunchVibrato = 5;
    static constexpr float PunchElasticity = 1.0f;

    engine::WeakRef<engine::Button> BtnClose;
    engine::WeakRef<engine::GameObject> MainObj;
    // Runs after the close button has hidden the popup.
    engine::Event<> CloseCallback;

    void OnCreate() override;
    void Start() override;
    virtual void Show();
    virtual void Hide();

protected:
    static void PlayClick();

    // The popup laid out under the parent: hidden, its fields set before its creation hook runs, its
    // "Main" body on a panel with the close button.
    template <typename Popup>
    static Popup& BuildFrame(engine::Transform& parent, const std::string& name) {
        engine::GameObject& object = FrameObject(parent, name);
        auto& popup = object.template AddComponent<Popup>();
        popup.DressFrame();
        return popup;
    }
    engine::Transform& Body() const { return MainObj->GetTransform(); }

private:
    static engine::GameObject& FrameObject(engine::Transform& parent, const std::string& name);
    void DressFrame();
    void OnCloseClicked();

    engine::Vector3 _originMainScale{1.0f, 1.0f, 1.0f};
};
