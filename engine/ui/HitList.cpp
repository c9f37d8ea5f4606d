/*
 * Collects the graphics that can catch a press, walking each root canvas in draw order, and then
 * answers points from that list. Entries hold plain pointers, so a list must not outlive its
 * graphics.
 */
#include "engine/ui/HitList.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

class Collector : public UiTreeVisitor {
public:
    explicit Collector(std::vector<HitList::Entry>& found) : found_(found) {}
    void Enter(const UiNode& node) override {
        // Skips only this node's own graphics; the walk itself goes on.
        if (!node.blocksRaycasts) return;
        for (Graphic* graphic : node.object.GetComponents<Graphic>()) {
            if (graphic->IsEnabled() && graphic->raycastTarget) found_.push_back({graphic, node.clip});
        }
    }

private:
    std::vector<HitList::Entry>& found_;
};

}  // namespace

HitList::HitList(const Engine& engine) {
    Collector collector(entries_);
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(engine)) {
        // Must come before the walk, so that the rectangles it meets fit the current screen.
        canvas->Refresh();
        UiTree::Walk(*canvas, collector);
    }
}

Graphic* HitList::TopAt(const Vector2& world) const {
    // Runs backwards because what was drawn last lies on top.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->clip && !it->clip->Contains(world)) continue;
        if (it->graphic->CatchesTapAt(world)) return it->graphic;
    }
    return nullptr;
}

}  // namespace engine
