#pragma once

#include <string>

#include "engine/core/Component.h"
#include "toolkit/common/IToastView.h"
#include "toolkit/common/ToastLook.h"

namespace NqToolKit {

// A short text that fades in, rises and fades out on game time, then switches its object off.
class ToastNoVideo1 : public engine::Component {
public:
    static constexpr float START_Y = 200;
    static constexpr float END_Y = 600;
    static constexpr float FADE_IN = 0.5f;
    static constexpr float HOLD = 1.0f;
    static constexpr float BACKGROUND_ALPHA = 0.8f;
    // Of the rise and of the fade-out beside it.
    static constexpr float duration = 1.5f;

    // Restarts from the start position, whatever a toast before it was doing.
    void StartShow(const std::string& showText);
    void Update() override;

    // The look after this many seconds of game time since the start.
    static ToastLook LookAt(float seconds, const std::string& text);
    static constexpr float TotalSeconds() { return FADE_IN + HOLD + duration; }

    const ToastLook& Look() const { return look_; }
    void SetView(IToastView* view) { view_ = view; }

    // The background, parent of the label; the toast moves it.
    engine::GameObject* bg = nullptr;

private:
    void Apply();

    ToastLook look_;
    float elapsed_ = 0;
    bool running_ = false;
    IToastView* view_ = nullptr;
};

}  // namespace NqToolKit
