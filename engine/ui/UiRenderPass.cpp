#include "engine/ui/UiRenderPass.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
class DrawVisitor : public UiTreeVisitor {
public:
    explicit DrawVisitor(UiDrawContext& context) : context_(&context) {}

    void Enter(const UiNode& node) override {
        context_->SetAlpha(node.alpha);
        for (const Graphic* graphic : node.object.GetComponents<Graphic>()) {
            if (graphic->IsEnabled()) graphic->Draw(*context_);
        }
        if (node.clipsChildren) context_->Target().PushClip(context_->ToTarget(*node.rect));
    }
    void Leave(const UiNode& node) override {
        if (node.clipsChildren) context_->Target().PopClip();
    }

private:
    UiDrawContext* context_;
};
}  // namespace

void UiRenderPass::Render(RenderContext& context) {
    UiDrawContext drawContext(context, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    DrawVisitor visitor(drawContext);
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(*engine_)) {
        canvas->Refresh();
        UiTree::Walk(*canvas, visitor);
    }
}

}  // namespace engine
