#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderPass.h"

namespace engine {

class Camera;
class Engine;

// Draws the scene's drawables through a camera (the main camera unless one is given), in sorting
// layer order, then sorting order, then farthest first, then creation order.
class ScenePass : public RenderPass {
public:
    static constexpr int kOrder = 0;

    explicit ScenePass(Engine& engine) : engine_(engine) {}

    int Order() const override { return kOrder; }
    void Render(RenderContext& context) override;

    // Layers listed first draw first; unknown layers come after the known ones, by name.
    void SetSortingLayers(std::vector<std::string> layers) { layers_ = std::move(layers); }
    const std::vector<std::string>& SortingLayers() const { return layers_; }
    // Draws through this camera until reset with none.
    void SetCamera(Camera* camera) { camera_ = camera; }
    Camera* GetCamera() const { return camera_; }

private:
    Engine& engine_;
    Camera* camera_ = nullptr;
    std::vector<std::string> layers_{"Default"};
};

}  // namespace engine
