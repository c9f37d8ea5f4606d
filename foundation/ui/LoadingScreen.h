#pragma once

#include <string>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/core/Sprite.h"
#include "foundation/ui/BaseUI.h"

namespace engine {
class Engine;
}

// The shared loading overlay: an animated "Loading" label and a row of icons lit in turn. While it
// shows, the banner ad is hidden.
class LoadingScreen : public BaseUI {
public:
    static constexpr float BannerDelay = 0.5f;
    static constexpr int SortingOrder = 1000;
    static constexpr int IconCount = 4;
    static constexpr const char* IconOn = "LoadingIconOn";
    static constexpr const char* IconOff = "LoadingIconOff";

    // The overlay as the boot scene places it: a persistent, hidden canvas above the game's screens
    // with a dimmed backdrop, the "Loading" label and a row of icons.
    static LoadingScreen& Build(engine::Engine& engine);

    engine::WeakRef<engine::Label> loadingText;
    std::vector<engine::WeakRef<engine::Image>> icons;
    std::vector<Sprite> spritesOn;
    std::vector<Sprite> spritesOff;
    float dotInterval = 0.5f;
    float dotIntervalIcon = 0.2f;

    // The two endless sequences run on game time, bound to the overlay.
    void Start() override;

    void Show(bool usingBG) override;
    void Hide() override;

private:
    void StartDots();
    void StartIcons();
    void SetText(const std::string& text) const;
    void SetAllIconsOff() const;
    void LightIcon(std::size_t index) const;
    static void HideBannerLater();
    static void ShowBannerLater();

    engine::SequenceHandle _dotTweenIcon;
    engine::SequenceHandle _dotTweenText;
    std::string _originalText = "Loading";
};
