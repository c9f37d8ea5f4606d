/*
 * Converts the player's record to and from JSON, with PlayerName supplying the fallback for an
 * empty name.
 */
#include "foundation/save/UserData.h"

#include "foundation/save/JsonRecordReader.h"

std::string UserData::PlayerName() const {
    return playerName_.empty() ? DefaultPlayerName : playerName_;
}

std::string UserData::ToJson() const {
    nlohmann::ordered_json json;
    json["CurrentLevel"] = currentLevel_;
    json["UnlockedLevel"] = unlockedLevel_;
    // The getter is used here, not the field, so an empty name is written as "You" and read back
    // as an ordinary stored name.
    json["PlayerName"] = PlayerName();
    json["IsAcceptGDPR"] = isAcceptGDPR_;
    // A name that is not valid UTF-8 is saved with replacement characters rather than not at all.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

UserData UserData::FromJson(const nlohmann::json& json) {
    // The result has no OnValueChanged handler; the caller attaches its own after loading.
    UserData data;
    const JsonRecordReader reader(json, "UserData");
    reader.Read("CurrentLevel", data.currentLevel_);
    reader.Read("UnlockedLevel", data.unlockedLevel_);
    reader.Read("PlayerName", data.playerName_);
    reader.Read("IsAcceptGDPR", data.isAcceptGDPR_);
    return data;
}
