#include "toolkit/common/ToastNoVideo1.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace NqToolKit {

namespace {

float Progress(float seconds, float from, float length) { return std::clamp((seconds - from) / length, 0.0f, 1.0f); }

}  // namespace

ToastLook ToastNoVideo1::LookAt(float seconds, const std::string& text) {
    ToastLook look{text, 0, 0, START_Y};
    const float in = Progress(seconds, 0, FADE_IN);
    const float out = Progress(seconds, FADE_IN + HOLD, duration);
    look.backgroundAlpha = BACKGROUND_ALPHA * in * (1 - out);
    look.labelAlpha = in * (1 - out);
    look.backgroundY = START_Y + (END_Y - START_Y) * out;
    return look;
}

void ToastNoVideo1::StartShow(const std::string& showText) {
    elapsed_ = 0;
    running_ = true;
    look_ = LookAt(0, showText);
    Apply();
}

void ToastNoVideo1::Update() {
    if (!running_) return;
    elapsed_ += engine::Time::DeltaTime();
    look_ = LookAt(elapsed_, look_.text);
    Apply();
    if (elapsed_ >= TotalSeconds()) {
        running_ = false;
        GetGameObject().SetActive(false);
    }
}

void ToastNoVideo1::Apply() {
    if (bg != nullptr) bg->GetTransform().SetLocalPosition({0, look_.backgroundY, 0});
    if (view_ != nullptr) view_->Show(look_);
}

}  // namespace NqToolKit
