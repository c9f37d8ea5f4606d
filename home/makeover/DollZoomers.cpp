/*
 * Moves the doll between framings by hanging it under an anchor and tweening its local position
 * and scale there. Start records the default framing once, and the later moves reuse those values,
 * so the doll's scale and the controller's factor must be final by then. An unset target or anchor
 * turns a move into nothing.
 */
#include "home/makeover/DollZoomers.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/DeviceChecker.h"
#include "home/makeover/SelfCareDollController.h"

namespace SelfCare {

float DollZoomers::Offset() {
    const SelfCareDollController* controller = SelfCareDollController::Instance();
    // With no controller the factor is 0, which puts the recorded default height at 0 too.
    return controller ? controller->offset : 0.0f;
}

void DollZoomers::Start() {
    engine::Transform* doll = target.Get();
    if (!doll) return;
    // Shrinks before the scale is recorded, so both the default and the zoomed scale carry the
    // tablet's 0.7.
    if (DeviceChecker::IsTablet()) doll->SetLocalScale(doll->LocalScale() * TabletShrink);
    _originalScale = doll->LocalScale();
    _zoomScale = _originalScale * ZoomFactor;
    // Only the height follows the factor: 1 gives -520 and 1.3125 gives -682.5, while x and z stay
    // as the scene placed them.
    _originalPosition = {doll->LocalPosition().x, DefaultY * Offset(), doll->LocalPosition().z};
    Invoke(&DollZoomers::SetDefault, SetDefaultDelay);
}

void DollZoomers::MoveUnder(engine::Transform& anchor, const engine::Vector3& local, const engine::Vector3& scale,
                            float moveSeconds, float scaleSeconds) {
    engine::Transform* doll = target.Get();
    if (!doll) return;
    // Ends the tweens of an earlier framing, which would otherwise pull the doll towards the old
    // place while the new ones run.
    engine::Tweens::Kill(*doll);
    // The parent changes before the tweens start, because local is measured in the new anchor's
    // space.
    doll->SetParent(&anchor, true);
    engine::Tweens::LocalMove(*doll, local, moveSeconds)->SetEase(engine::Ease::Linear);
    engine::Tweens::Scale(*doll, scale, scaleSeconds)->SetEase(engine::Ease::Linear);
}

void DollZoomers::MoveToDefault() {
    if (engine::Transform* home = parent.Get()) MoveUnder(*home, _originalPosition, _originalScale, _moveDuration, _moveDuration);
}

void DollZoomers::SetDefault() {
    // Same goal as MoveToDefault, but the move takes 0.05 s instead of 0.3 s; the scale still
    // takes 0.3 s.
    if (engine::Transform* home = parent.Get()) MoveUnder(*home, _originalPosition, _originalScale, SetDefaultMove, _moveDuration);
}

void DollZoomers::MoveToTop() {
    if (engine::Transform* top = topPoint.Get()) MoveUnder(*top, {0, TopY * Offset(), 0}, _zoomScale, _moveDuration, _moveDuration);
}

void DollZoomers::MoveToBottom() {
    if (engine::Transform* bottom = bottomPoint.Get()) MoveUnder(*bottom, {0, TopY, 0}, _zoomScale, _moveDuration, _moveDuration);
}

void DollZoomers::ScaleTo(const engine::Vector3& scale) {
    if (engine::Transform* doll = target.Get()) {
        engine::Tweens::Scale(*doll, scale, _moveDuration)->SetEase(engine::Ease::Linear);
    }
}

}  // namespace SelfCare
