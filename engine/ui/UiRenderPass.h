#pragma once

#include <vector>

#include "engine/render/RenderPass.h"

namespace engine {

class Canvas;
class Engine;

// Draws every active root canvas of its layer in sorting order, each tree depth first in sibling
// order, mapping screen pixels to the target's pixels. The interface lies over the scene; the
// platform's overlays are a layer of their own, drawn over the game's picture only where it is shown.
class UiRenderPass : public RenderPass {
public:
    static constexpr int kOrder = 1000;
    enum class Layer { Game, PlatformOverlay };

    explicit UiRenderPass(Engine& engine, Layer layer = Layer::Game) : engine_(&engine), layer_(layer) {}
    int Order() const override { return kOrder; }
    void Render(RenderContext& context) override;
    // Finds the last element that paints the whole target opaquely; Render starts from it.
    bool HidesWhatIsBelow(RenderContext& context) override;
    bool DrawsNothing() override;

private:
    std::vector<Canvas*> Canvases() const;

    Engine* engine_;
    Layer layer_;
    // Graphics before this one, in drawing order, are hidden this frame.
    long firstShown_ = 0;
    bool coverFound_ = false;
};

}  // namespace engine
