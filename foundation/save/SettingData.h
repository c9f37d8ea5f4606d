#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

// The player's switches ("SettingData"). Every setter stores the value and then calls
// OnValueChanged, also when the value did not change.
class SettingData {
public:
    std::function<void()> OnValueChanged;

    bool AlreadyRate() const { return alreadyRate_; }
    void SetAlreadyRate(bool value) { Set(alreadyRate_, value); }
    // Sound effects on.
    bool Sound() const { return sound_; }
    void SetSound(bool value) { Set(sound_, value); }
    // Music and ambient sound on.
    bool Music() const { return music_; }
    void SetMusic(bool value) { Set(music_, value); }
    bool Notification() const { return notification_; }
    void SetNotification(bool value) { Set(notification_, value); }
    bool Vibration() const { return vibration_; }
    void SetVibration(bool value) { Set(vibration_, value); }

    // Compact JSON, members in declaration order.
    std::string ToJson() const;
    static SettingData FromJson(const nlohmann::json& json);

private:
    void Set(bool& member, bool value);

    bool alreadyRate_ = false;
    bool sound_ = true;
    bool music_ = true;
    bool notification_ = true;
    bool vibration_ = true;
};
