#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

// The player's stored record ("UserData"). Every setter stores the value and then calls
// OnValueChanged, also when the value did not change.
class UserData {
public:
    static constexpr const char* DefaultPlayerName = "You";

    std::function<void()> OnValueChanged;

    int CurrentLevel() const { return currentLevel_; }
    void SetCurrentLevel(int value) { Set(currentLevel_, value); }
    int UnlockedLevel() const { return unlockedLevel_; }
    void SetUnlockedLevel(int value) { Set(unlockedLevel_, value); }
    // "You" while no name is stored.
    std::string PlayerName() const;
    void SetPlayerName(const std::string& value) { Set(playerName_, value); }
    bool IsAcceptGDPR() const { return isAcceptGDPR_; }
    void SetIsAcceptGDPR(bool value) { Set(isAcceptGDPR_, value); }

    // Compact JSON, members in declaration order.
    std::string ToJson() const;
    static UserData FromJson(const nlohmann::json& json);

private:
    template <class T>
    void Set(T& member, const T& value) {
        member = value;
        if (OnValueChanged) OnValueChanged();
    }

    int currentLevel_ = 0;
    int unlockedLevel_ = 0;
    std::string playerName_;
    bool isAcceptGDPR_ = false;
};
