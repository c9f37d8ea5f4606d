/*
 * Flips the stored sound, music and vibration settings and shows their state on the buttons. A
 * flip writes the setting, passes sound or music on to the audio manager, and returns the new
 * value; the pictures change when ShowSwitchPictures is called afterwards.
 */
#include "foundation/ui/SettingSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/app/AudioManager.h"
#include "foundation/save/DataManager.h"

namespace {

// The button's own picture: its target graphic, else the image on its object.
engine::Image* PictureOf(const engine::WeakRef<engine::Button>& button) {
    engine::Button* target = button.Get();
    if (target == nullptr) return nullptr;
    // The cast gives null both for no target graphic and for one that is not an image, and the
    // lookup below then takes over.
    if (auto* image = dynamic_cast<engine::Image*>(target->targetGraphic)) return image;
    return target->GetComponent<engine::Image>();
}

void ShowPicture(const engine::WeakRef<engine::Button>& button, bool on, const Sprite& onSprite,
                 const Sprite& offSprite) {
    if (engine::Image* picture = PictureOf(button)) picture->SetPicture(on ? onSprite.name : offSprite.name);
}

// The audio front applies the stored settings itself when it is made, so none is made here.
void SetChannel(AudioChannel channel, bool on) {
    if (AudioManager::HasInstance()) AudioManager::Instance().SetVolume(on ? 1.0f : 0.0f, channel);
}

}  // namespace

SettingData& SettingSwitches::Settings() { return DataManager::Instance().SettingData; }

bool SettingSwitches::FlipSound() {
    Settings().SetSound(!Settings().Sound());
    // Reads the setting back after the write, so the volume follows the stored value: flipping
    // from on to off sends 0.0 to the fx channel.
    SetChannel(AudioChannel::fx, Settings().Sound());
    return Settings().Sound();
}

bool SettingSwitches::FlipMusic() {
    Settings().SetMusic(!Settings().Music());
    SetChannel(AudioChannel::Music, Settings().Music());
    return Settings().Music();
}

bool SettingSwitches::FlipVibration() {
    // Vibration has no audio channel, so storing the value is the whole change.
    Settings().SetVibration(!Settings().Vibration());
    return Settings().Vibration();
}

void SettingSwitches::ShowSwitchPictures() const {
    const SettingData& settings = Settings();
    // A button that is gone or has no image is skipped, so a popup may carry fewer switches.
    ShowPicture(btnSound, settings.Sound(), onSoundSprite, offSoundSprite);
    ShowPicture(btnMusic, settings.Music(), onMusicSprite, offMusicSprite);
    ShowPicture(btnVibration, settings.Vibration(), onVibrationSprite, offVibrationSprite);
}
