#pragma once

#include <string>
#include <vector>

#include "foundation/app/ISceneChanger.h"
#include "foundation/core/Singleton.h"

// Loads the game's scenes by name and remembers the names it loaded; the history lives for the run.
class SceneChanger : public Singleton<SceneChanger>, public ISceneChanger {
public:
    static constexpr const char* FallbackScene = "Gameplay";

    std::vector<std::string> sceneHistory;

    // Notes the scene and replaces the current one with it at once; a scene the build does not hold
    // is refused with an error and left out of the history.
    void LoadScene(const std::string& newScene) override;
    // Drops the last entry and answers the one before it, loading nothing; with fewer than two
    // entries answers "Gameplay" and keeps the history.
    std::string GetPreviousScene();
    // Drops the last entry and loads the one before it; false (and nothing done) with one entry or none.
    bool PreviousScene();
};
