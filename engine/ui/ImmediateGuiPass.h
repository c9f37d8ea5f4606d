#pragma once

#include "engine/render/RenderPass.h"

namespace engine {

class Engine;

// Draws the last immediate-mode pass of every active GUI component over the interface: buttons as
// dark boxes with their text, labels as text on a dimmed band.
class ImmediateGuiPass : public RenderPass {
public:
    static constexpr int kOrder = 2000;

    explicit ImmediateGuiPass(Engine& engine) : engine_(&engine) {}
    int Order() const override { return kOrder; }
    void Render(RenderContext& context) override;

private:
    Engine* engine_;
};

}  // namespace engine
