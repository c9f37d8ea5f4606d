#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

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

    // The background, parent of the label; the toast moves it.
    engine::Image* bg = nullptr;
    engine::Label* text = nullptr;

private:
    void StopTweens() const;
    void Rise();
    void FadeOut();
};

}  // namespace NqToolKit
