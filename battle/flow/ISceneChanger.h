#pragma once

#include <string>

// Loads a scene by name, keeping the history of loaded scenes.
class ISceneChanger {
public:
    virtual ~ISceneChanger() = default;
    virtual void LoadScene(const std::string& sceneName) = 0;
};
