#pragma once

#include <optional>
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

    // A button that leaves the scene after a delay marks it; until the next scene loads, a second
    // press finds the leave pending and does nothing (no second load). Without a changer nothing is
    // ever pending.
    static bool LeavePending();
    static void MarkLeaving();

private:
    std::optional<int> leavingFrom_;  // the handle of the scene being left
};
