/*
 * Draws the enabled graphics of one layer's canvases, leaving out those behind an opaque cover.
 * HidesWhatIsBelow walks the trees with CoverVisitor and keeps the cover's index in firstShown_;
 * the next Render walks them again with DrawVisitor and draws from that index on. Both visitors
 * must count the same graphics in the same order, or the index would point at a different graphic.
 * Without a cover, Render draws from index 0.
 */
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
    DrawVisitor(UiDrawContext& context, long firstShown) : context_(&context), firstShown_(firstShown) {}

    void Enter(const UiNode& node) override {
        // The context is shared by the whole walk, so each node sets its own alpha before its
        // graphics draw.
        context_->SetAlpha(node.alpha);
        for (const Graphic* graphic : node.object.GetComponents<Graphic>()) {
            // IsEnabled is tested first so that disabled graphics take no index, as in
            // CoverVisitor. Skipped graphics still advance it: with firstShown_ 2, graphics 0 and
            // 1 are counted but not drawn.
            if (graphic->IsEnabled() && index_++ >= firstShown_) graphic->Draw(*context_);
        }
        // Pushed after the node's own graphics, so it bounds only the descendants; Leave pops
        // under the same condition, which keeps the clip stack balanced.
        if (node.clipsChildren) context_->Target().PushClip(context_->ToTarget(*node.rect));
    }
    void Leave(const UiNode& node) override {
        if (node.clipsChildren) context_->Target().PopClip();
    }

private:
    UiDrawContext* context_;
    long firstShown_;
    long index_ = 0;
};

// Finds the last graphic, in drawing order, that paints the whole target opaquely.
class CoverVisitor : public UiTreeVisitor {
public:
    explicit CoverVisitor(UiDrawContext& context) : context_(&context) {}

    void Enter(const UiNode& node) override {
        context_->SetAlpha(node.alpha);
        for (const Graphic* graphic : node.object.GetComponents<Graphic>()) {
            if (!graphic->IsEnabled()) continue;
            // A clipped graphic may be cut short of the target's edges, so it cannot be the cover.
            // A later match overwrites an earlier one.
            if (!node.clip && clips_ == 0 && graphic->HidesTarget(*context_)) cover_ = index_;
            ++index_;
        }
        if (node.clipsChildren) ++clips_;
    }
    void Leave(const UiNode& node) override {
        if (node.clipsChildren) --clips_;
    }
    // -1 when none covers.
    long Cover() const { return cover_; }

private:
    UiDrawContext* context_;
    long index_ = 0;
    long cover_ = -1;
    int clips_ = 0;
};
}  // namespace

std::vector<Canvas*> UiRenderPass::Canvases() const {
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder(*engine_);
    const bool overlays = layer_ == Layer::PlatformOverlay;
    std::erase_if(canvases, [overlays](const Canvas* canvas) { return canvas->platformOverlay != overlays; });
    return canvases;
}

bool UiRenderPass::DrawsNothing() {
    // Counts the enabled graphics of the shown trees; the layer is empty when there is none.
    class CountVisitor : public UiTreeVisitor {
    public:
        void Enter(const UiNode& node) override {
            for (const Graphic* graphic : node.object.GetComponents<Graphic>()) count += graphic->IsEnabled() ? 1 : 0;
        }
        int count = 0;
    } visitor;
    for (Canvas* canvas : Canvases()) UiTree::Walk(*canvas, visitor);
    return visitor.count == 0;
}

bool UiRenderPass::HidesWhatIsBelow(RenderContext& context) {
    UiDrawContext drawContext(context, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    CoverVisitor visitor(drawContext);
    for (Canvas* canvas : Canvases()) {
        canvas->Refresh();
        UiTree::Walk(*canvas, visitor);
    }
    // Index 0 is a valid cover; only -1 means none.
    coverFound_ = visitor.Cover() >= 0;
    firstShown_ = coverFound_ ? visitor.Cover() : 0;
    return coverFound_;
}

void UiRenderPass::Render(RenderContext& context) {
    UiDrawContext drawContext(context, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // The visitor copies firstShown_ here, so the reset below does not affect this walk.
    DrawVisitor visitor(drawContext, firstShown_);
    // The cover found for this frame holds for this drawing only.
    firstShown_ = 0;
    coverFound_ = false;
    for (Canvas* canvas : Canvases()) {
        canvas->Refresh();
        UiTree::Walk(*canvas, visitor);
    }
}

}  // namespace engine
