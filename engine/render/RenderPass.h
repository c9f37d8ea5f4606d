#pragma once

namespace engine {

class RenderContext;

// One layer of a frame's picture (the scene, the UI, ...); the renderer runs its passes in order.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual int Order() const = 0;
    virtual void Render(RenderContext& context) = 0;
    // Whether this frame the pass paints every pixel of the target opaquely, so the passes before it
    // need not be drawn. Asked once a frame, just before Render.
    virtual bool HidesWhatIsBelow(RenderContext& /*context*/) { return false; }
    // Whether this frame the pass would draw nothing at all.
    virtual bool DrawsNothing() { return false; }
};

}  // namespace engine
