/*
 * Converts the switches to and from a JSON object; the key strings in ToJson and FromJson must
 * stay the same.
 */
#include "foundation/save/SettingData.h"

#include "foundation/save/JsonRecordReader.h"

void SettingData::Set(bool& member, bool value) {
    member = value;
    if (OnValueChanged) OnValueChanged();
}

std::string SettingData::ToJson() const {
    nlohmann::ordered_json json;
    json["AlreadyRate"] = alreadyRate_;
    json["Sound"] = sound_;
    json["Music"] = music_;
    json["Notification"] = notification_;
    json["Vibration"] = vibration_;
    return json.dump();
}

SettingData SettingData::FromJson(const nlohmann::json& json) {
    // A member the reader does not assign keeps its initial value, and the fields are filled
    // directly, so OnValueChanged is not called.
    SettingData data;
    const JsonRecordReader reader(json, "SettingData");
    reader.Read("AlreadyRate", data.alreadyRate_);
    reader.Read("Sound", data.sound_);
    reader.Read("Music", data.music_);
    reader.Read("Notification", data.notification_);
    reader.Read("Vibration", data.vibration_);
    return data;
}
