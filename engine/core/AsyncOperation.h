#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

// A scene load in the background. Its progress climbs over frames and stops at 0.9 while
// activation is held back; the scene replaces the current one once activation is allowed.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }

    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
};

}  // namespace engine
