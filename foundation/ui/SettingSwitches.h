#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "foundation/core/Sprite.h"

class SettingData;

// The sound, music and vibration buttons of a settings screen, each showing its on picture while
// its stored setting is on. Flipping a setting stores it at once; sound and music switch their
// audio channel fully on or off at once.
class SettingSwitches {
public:
    engine::WeakRef<engine::Button> btnSound;
    engine::WeakRef<engine::Button> btnMusic;
    engine::WeakRef<engine::Button> btnVibration;
    Sprite onMusicSprite, offMusicSprite;
    Sprite onSoundSprite, offSoundSprite;
    Sprite onVibrationSprite, offVibrationSprite;

protected:
    ~SettingSwitches() = default;

    // Each returns the new value.
    static bool FlipSound();
    static bool FlipMusic();
    static bool FlipVibration();
    void ShowSwitchPictures() const;
    static SettingData& Settings();
};
