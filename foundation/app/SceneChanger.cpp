/*
 * Checks a scene name against the build, records it and loads it; stepping back drops the newest
 * entry.
 */
#include "foundation/app/SceneChanger.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

void SceneChanger::LoadScene(const std::string& newScene) {
    engine::SceneManager& scenes = GetEngine().Scenes();
    if (scenes.BuildIndexOf(newScene) < 0) {
        engine::Log::Error("[SceneChanger] No scene named " + newScene + " in the build; staying here");
        return;
    }
    sceneHistory.push_back(newScene);
    scenes.LoadScene(newScene);
}

std::string SceneChanger::GetPreviousScene() {
    if (sceneHistory.size() < 2) return FallbackScene;
    sceneHistory.pop_back();
    return sceneHistory.back();
}

bool SceneChanger::PreviousScene() {
    if (sceneHistory.size() <= 1) return false;
    sceneHistory.pop_back();
    // Goes straight to the scene manager, as LoadScene would add the name again: from [A, B] this
    // leaves [A].
    GetEngine().Scenes().LoadScene(sceneHistory.back());
    return true;
}
