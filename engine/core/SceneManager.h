#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

// The build list of scenes, each made by a builder function, and the loading of one at a time.
class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine);

    // Appends a scene to the build list; returns its build index.
    int AddToBuild(const std::string& name, Builder builder);
    int SceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    int BuildIndexOf(const std::string& name) const;
    std::string NameOfBuildIndex(int index) const;

    // Replaces the current scene at once; objects kept across loads survive. False when not in the build.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Loads in the background; none (with a logged error) when the scene is not in the build.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    const Scene& GetActiveScene() const { return active_; }
    // Progress added to each background load per frame.
    void SetAsyncStep(float step) { asyncStep_ = step; }

    Event<const Scene&> sceneLoaded;

    // Called by the engine at the end of each frame.
    void AdvanceBackgroundLoads();
    // The scene that objects created now join.
    int CurrentHandle() const { return active_.handle; }

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    bool LoadIndex(int index);
    Engine& engine_;
    std::vector<Entry> build_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    Scene active_;
    int nextHandle_ = 1;
    float asyncStep_ = 0.3f;
};

}  // namespace engine
