#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

class CanvasGroup;

// A screen or popup that shows and hides over set durations on the engine clock (scaled game time,
// or unscaled time when its setting says so). Showing activates its object; a finished hide
// deactivates it. With fade set, a canvas group on the object fades along. An object activated
// from outside counts as shown; one deactivated from outside as hidden, without the hidden event.
class UiView : public Component {
public:
    enum class State { Hidden, Showing, Shown, Hiding };

    float showDuration = 0.0f;
    float hideDuration = 0.0f;
    bool unscaledTime = false;
    bool deactivateOnHide = true;
    bool fade = false;  // drives the canvas group's alpha during the transitions

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void ShowInstantly();
    void HideInstantly();

    State GetState() const { return state_; }
    bool IsVisible() const { return state_ == State::Showing || state_ == State::Shown; }
    bool IsShown() const { return state_ == State::Shown; }
    bool IsHidden() const { return state_ == State::Hidden; }

    Event<>& OnShowStarted() { return onShowStarted_; }
    Event<>& OnShown() { return onShown_; }
    Event<>& OnHideStarted() { return onHideStarted_; }
    Event<>& OnHidden() { return onHidden_; }

private:
    Routine Transition(bool showing, float duration);
    double Now() const;
    void SetFade(float alpha) const;
    void FinishShow();
    void FinishHide();
    void StopTransition();

    Event<> onShowStarted_;
    Event<> onShown_;
    Event<> onHideStarted_;
    Event<> onHidden_;
    State state_ = State::Hidden;
    int routine_ = 0;
};

}  // namespace engine
