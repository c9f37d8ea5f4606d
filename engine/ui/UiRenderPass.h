#pragma once

#include "engine/render/RenderPass.h"

namespace engine {

class Engine;

// Draws every active root canvas in sorting order, each tree depth first in sibling order, mapping
// screen pixels to the target's pixels. The interface lies over the scene.
class UiRenderPass : public RenderPass {
public:
    static constexpr int kOrder = 1000;

    explicit UiRenderPass(Engine& engine) : engine_(&engine) {}
    int Order() const override { return kOrder; }
    void Render(RenderContext& context) override;
    // Finds the last element that paints the whole target opaquely; Render starts from it.
    bool HidesWhatIsBelow(RenderContext& context) override;

private:
    Engine* engine_;
    // Graphics before this one, in drawing order, are hidden this frame.
    long firstShown_ = 0;
    bool coverFound_ = false;
};

}  // namespace engine
