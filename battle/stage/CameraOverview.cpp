/*
 * Flies its own camera past the anchors in one timed sequence and then reports completion. Init
 * must come first, because SetCameraOverview reads the anchors and copies the callback while
 * building. Every step is placed at an absolute time, so a skipped move does not shift the others.
 */
#include "battle/stage/CameraOverview.h"

#include "battle/stage/CameraFitWidth.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/DelayCall.h"
#include "foundation/core/DeviceChecker.h"

void CameraOverview::Init(engine::Transform* position1, engine::Transform* position2, engine::Transform* position3,
                          engine::Transform* position4, std::function<void()> onComplete) {
    // Anchors and callback are stored before the camera check, so the fly-over can still run and
    // complete without a camera.
    _position1 = position1;
    _position2 = position2;
    _position3 = position3;
    _position4 = position4;
    _onComplete = std::move(onComplete);
    engine::Camera* camera = OwnCamera();
    if (!camera) {
        engine::Log::Error("[CameraOverview] No camera on the overview object");
        return;
    }
    // The whole stage across the width of any screen; no tablet rule here.
    camera->SetFieldOfView(CameraFitWidth::InitialSize * DeviceChecker::PhoneRatio / camera->Aspect());
}

void CameraOverview::SetCameraOverview() {
    engine::Transform& self = GetTransform();
    engine::SequenceHandle sequence = engine::Tweens::CreateSequence(self);
    sequence->SetOwner(*this);
    auto tilt = engine::Tweens::Rotate(self, {TiltAngle, 0.0f, 0.0f}, TiltDuration);
    tilt->SetEase(engine::Ease::Linear);
    // Tilt and first move share 1.0 to 2.5 s; the crossing follows until 3.5 s.
    sequence->Insert(TiltAt, tilt);
    InsertMove(*sequence, TiltAt, _position1, TiltDuration);
    InsertMove(*sequence, CrossAt, _position3, CrossDuration);
    auto level = engine::Tweens::Rotate(self, {0.0f, 0.0f, 0.0f}, CrossDuration);
    level->SetEase(engine::Ease::Linear);
    // Levelling takes the crossing's 1 s, so it ends at 4.5 s while the sweep runs on to 6.5 s.
    sequence->Insert(SweepAt, level);
    InsertMove(*sequence, SweepAt, _position4, SweepDuration);
    // Moves to the anchor the sweep has already reached, which holds the camera still until 7 s.
    InsertMove(*sequence, HoldAt, _position4, HoldDuration);
    // The callback keeps the length even when an anchor is missing, so the battle still goes on.
    std::function<void()> complete = _onComplete;
    sequence->InsertCallback(SequenceEnd, [this, complete] {
        DelayCall::Call(*this, CompleteDelay, [complete] {
            if (complete) complete();
        });
    });
}

void CameraOverview::InsertMove(engine::Sequence& sequence, float at,
                                const engine::WeakRef<engine::Transform>& anchor, float duration) {
    engine::Transform* target = anchor.Get();
    if (!target) {
        engine::Log::Error("[CameraOverview] A fly-over anchor is missing");
        return;
    }
    // The anchor's position is read while the sequence is built; moving the anchor afterwards does
    // not change the path.
    auto move = engine::Tweens::Move(GetTransform(), target->Position(), duration);
    move->SetEase(engine::Ease::Linear);
    sequence.Insert(at, move);
}

void CameraOverview::Enable() { GetGameObject().SetActive(true); }

void CameraOverview::Disable() { GetGameObject().SetActive(false); }

// Looked up on first use, because Init is called from another component's OnCreate.
engine::Camera* CameraOverview::OwnCamera() {
    if (!_camera) _camera = GetGameObject().GetComponent<engine::Camera>();
    return _camera.Get();
}
