#pragma once

namespace engine {

class RenderContext;

// One layer of a frame's picture (the scene, the UI, ...); the renderer runs its passes in order.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual int Order() const = 0;
    virtual void Render(RenderContext& context) = 0;
};

}  // namespace engine
