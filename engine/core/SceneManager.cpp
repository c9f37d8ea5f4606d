/*
 * Keeps a list of named scene builders and swaps the active scene by running one of them. Both
 * LoadScene overloads check their argument and meet in LoadIndex, which does the whole swap before
 * it returns. The async overloads only queue an operation; AdvanceBackgroundLoads raises its
 * progress and finally goes through the same LoadScene. Handles come from one rising counter, so
 * loading the same scene twice gives two handles.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"
#include "engine/log/Log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    active_ = Scene{nextHandle_++, "", -1, true};
}

int SceneManager::AddToBuild(const std::string& name, Builder builder) {
    build_.push_back({name, std::move(builder)});
    return static_cast<int>(build_.size()) - 1;
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    // When two entries share a name, the first one wins.
    for (std::size_t i = 0; i < build_.size(); ++i) {
        if (build_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string SceneManager::NameOfBuildIndex(int index) const {
    if (index < 0 || index >= SceneCountInBuildSettings()) return {};
    return build_[static_cast<std::size_t>(index)].name;
}

bool SceneManager::LoadScene(const std::string& name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    return LoadIndex(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    return LoadIndex(buildIndex);
}

bool SceneManager::LoadIndex(int index) {
    // A copy: the builder may add scenes to the build list while it runs.
    const Entry entry = build_[static_cast<std::size_t>(index)];
    const int oldHandle = active_.handle;
    // The new scene is active before the old one is unloaded, so CurrentHandle already gives the
    // new handle during the unload and the build.
    active_ = Scene{nextHandle_++, entry.name, index, true};
    engine_.UnloadScene(oldHandle);
    engine_.BuildScene(active_.handle, [&entry] { SafeCall("builder of scene '" + entry.name + "'", entry.builder); });
    // Listeners get a copy, because one of them may load another scene and overwrite active_.
    const Scene loaded = active_;
    SafeCall("scene-loaded listener", [this, &loaded] { sceneLoaded.Invoke(loaded); });
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (BuildIndexOf(name) < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(name);
    pending_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    return LoadSceneAsync(name);
}

void SceneManager::AdvanceBackgroundLoads() {
    // Loads are served one at a time, in the order they were asked for.
    if (pending_.empty()) return;
    const auto op = pending_.front();
    // With the default step, an operation starting at 0 reads 0.3, 0.6 and then 0.9, where it
    // stays until activation is allowed. One that is held there also holds back those queued
    // behind it.
    op->progress_ = std::min(0.9f, op->progress_ + asyncStep_);
    if (op->progress_ < 0.9f || !op->allowActivation_) return;
    // Leaves the queue before the load runs; the local shared pointer keeps the operation alive.
    pending_.erase(pending_.begin());
    LoadScene(op->sceneName_);
    op->progress_ = 1.0f;
    op->done_ = true;
    SafeCall("scene load completion", [&op] { op->completed.Invoke(*op); });
}

}  // namespace engine
