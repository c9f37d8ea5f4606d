/*
 * Runs the toast as a chain of tweens in which each step's callback starts the next. StartShow
 * resets the look and fades in, the label's completion calls Rise, and the start of the move calls
 * FadeOut. The end of the move switches the object off, about 0.5 + 1 + 1.5 = 3 seconds after the
 * start.
 */
#include "toolkit/common/ToastNoVideo1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace NqToolKit {

namespace {

// The chain's later steps belong to the toast; they do nothing once it is gone.
template <typename Step>
auto Later(ToastNoVideo1& toast, Step step) {
    return [self = engine::WeakRef<ToastNoVideo1>(toast), step] {
        if (ToastNoVideo1* alive = self.Get()) step(*alive);
    };
}

}  // namespace

void ToastNoVideo1::StartShow(const std::string& showText) {
    // Rise, FadeOut and StopTweens use both pointers unchecked; they rely on this test, since the
    // chain begins here.
    if (bg == nullptr || text == nullptr) return;
    // Must come before the reset: a rise left from an earlier toast would go on moving this one
    // and switch it off early.
    StopTweens();
    bg->SetColor(engine::Color::Black().WithAlpha(0));
    text->SetText(showText);
    text->SetColor(engine::Color::White().WithAlpha(0));
    bg->GetTransform().SetLocalPosition({0, START_Y, 0});
    engine::UiTweens::Fade(*bg, BACKGROUND_ALPHA, FADE_IN)->SetEase(engine::Ease::Linear);
    engine::UiTweens::Fade(*text, 1, FADE_IN)
        ->SetEase(engine::Ease::Linear)
        .OnComplete(Later(*this, [](ToastNoVideo1& t) { t.Rise(); }));
}

// Three targets, because the move runs on the transform while the fades run on the image and the
// label.
void ToastNoVideo1::StopTweens() const {
    engine::Tweens::Kill(bg->GetTransform());
    engine::Tweens::Kill(*bg);
    engine::Tweens::Kill(*text);
}

void ToastNoVideo1::Rise() {
    engine::Tweens::LocalMoveY(bg->GetTransform(), END_Y, duration)
        ->SetDelay(HOLD)
        .SetEase(engine::Ease::Linear)
        .OnStart(Later(*this, [](ToastNoVideo1& t) { t.FadeOut(); }))
        .OnComplete(Later(*this, [](ToastNoVideo1& t) { t.GetGameObject().SetActive(false); }));
}

void ToastNoVideo1::FadeOut() {
    engine::UiTweens::Fade(*bg, 0, duration)->SetEase(engine::Ease::Linear);
    engine::UiTweens::Fade(*text, 0, duration)->SetEase(engine::Ease::Linear);
}

}  // namespace NqToolKit
