#pragma once

#include <string>

// The persistent scene changer as the game's screens reach it: loads a scene by name and keeps
// the names it loaded.
class ISceneChanger {
public:
    virtual ~ISceneChanger() = default;
    virtual void LoadScene(const std::string& newScene) = 0;

    // The changer in the loaded scenes; none without one.
    static ISceneChanger* Find();
    // Through the changer; without one the scene still loads, only unrecorded, with a warning.
    static void Load(const std::string& newScene);
};
