/*
 * Moves a view between hidden, showing, shown and hiding, fading its canvas group if asked. Show
 * and Hide stop a running transition, announce the start, then finish at once or start the
 * Transition routine, which ends in FinishShow or FinishHide. Activating or deactivating the
 * object from outside also updates the state, but raises no events.
 */
#include "engine/ui/view/UiView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void UiView::OnCreate() { state_ = GetGameObject().ActiveInHierarchy() ? State::Shown : State::Hidden; }

void UiView::OnEnable() {
    if (state_ == State::Hidden) state_ = State::Shown;
}

void UiView::OnDisable() {
    // Deactivated from outside (or torn down): the routine is gone and the view counts as hidden,
    // without telling listeners that may be going too.
    routine_ = 0;
    state_ = State::Hidden;
}

double UiView::Now() const {
    const Clock& clock = GetEngine().GetClock();
    return unscaledTime ? clock.unscaledTime : clock.gameTime;
}

void UiView::SetFade(float alpha) const {
    if (!fade) return;
    if (auto* group = GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

void UiView::StopTransition() {
    if (routine_ != 0) StopRoutine(routine_);
    routine_ = 0;
}

Routine UiView::Transition(bool showing, float duration) {
    const double start = Now();
    double elapsed = 0.0;
    // The small tolerance avoids an extra frame when rounding leaves elapsed just short of the
    // duration.
    while (elapsed + 1e-6 < duration) {
        const float t = static_cast<float>(elapsed / duration);
        // A quarter of the way through, alpha is 0.25 when showing and 0.75 when hiding.
        SetFade(showing ? t : 1.0f - t);
        co_await NextFrame{};
        elapsed = Now() - start;
    }
    if (showing) {
        FinishShow();
    } else {
        FinishHide();
    }
}

void UiView::Show() {
    if (state_ == State::Shown || state_ == State::Showing) {
        if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
        return;
    }
    StopTransition();
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    // Set after activation, since OnEnable may just have turned Hidden into Shown.
    state_ = State::Showing;
    onShowStarted_.Invoke();
    if (showDuration <= 0.0f || !IsActiveAndEnabled()) {
        FinishShow();
        return;
    }
    routine_ = StartRoutine(Transition(true, showDuration));
}

void UiView::Hide() {
    if (state_ == State::Hidden || state_ == State::Hiding) return;
    StopTransition();
    state_ = State::Hiding;
    onHideStarted_.Invoke();
    if (hideDuration <= 0.0f || !IsActiveAndEnabled()) {
        FinishHide();
        return;
    }
    routine_ = StartRoutine(Transition(false, hideDuration));
}

void UiView::ShowInstantly() {
    StopTransition();
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    if (state_ == State::Shown) return;
    state_ = State::Showing;
    onShowStarted_.Invoke();
    FinishShow();
}

void UiView::HideInstantly() {
    StopTransition();
    if (state_ == State::Hidden) {
        // A hidden view can still have an active object, so deactivation applies here too, without
        // events.
        if (deactivateOnHide) GetGameObject().SetActive(false);
        return;
    }
    state_ = State::Hiding;
    onHideStarted_.Invoke();
    FinishHide();
}

void UiView::FinishShow() {
    // Cleared first because a timed transition calls this from inside its own routine: a listener
    // that calls Hide must not find that routine and stop it.
    routine_ = 0;
    SetFade(1.0f);
    state_ = State::Shown;
    onShown_.Invoke();
}

void UiView::FinishHide() {
    routine_ = 0;
    SetFade(0.0f);
    // State and activity are settled before onHidden_ fires, so a listener sees the finished
    // result and may call Show again.
    state_ = State::Hidden;
    if (deactivateOnHide) GetGameObject().SetActive(false);
    onHidden_.Invoke();
}

}  // namespace engine
