#pragma once

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The engine's persistent key-value preference store. A value read with another type than it was
// stored with reads as the default, as the engine the game was written for does.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Replaces the back end; with none set, an in-memory store is used.
    static void Use(std::unique_ptr<PrefsStore> store);
    static void UseMemory();
    static PrefsStore& Store();

private:
    static std::unique_ptr<PrefsStore>& Slot();
};

}  // namespace engine
