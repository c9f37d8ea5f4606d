/*
 * Gathers the visible drawables, gives each a sort key and draws them in key order through one
 * view of the camera. Without a camera nothing is drawn.
 */
#include "engine/render/ScenePass.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SceneDrawable.h"

namespace engine {

namespace {

struct Entry {
    SceneDrawable* drawable;
    long layer;
    // Points into the drawable's own string; sorting is over before any drawing code could change
    // it.
    std::string_view layerName;
    int order;
    float depth;
};

// A drawable that is not a component has no active state and counts as visible.
bool Visible(SceneDrawable& drawable) {
    const auto* component = dynamic_cast<const Component*>(&drawable);
    return !component || component->IsActiveAndEnabled();
}

}  // namespace

void ScenePass::Render(RenderContext& context) {
    Camera* camera = camera_ ? camera_ : Camera::Main();
    if (!camera) return;
    const SceneView view = camera->View(context.Width(), context.Height());
    std::vector<Entry> entries;
    for (SceneDrawable* drawable : engine_.FindAll<SceneDrawable>()) {
        if (!Visible(*drawable)) continue;
        // An unlisted layer gets the index layers_.size(): with two layers listed it is 2, after 0
        // and 1. Unlisted layers tie there, and the name separates them.
        const auto known = std::find(layers_.begin(), layers_.end(), drawable->SortingLayerName());
        const auto* component = dynamic_cast<const Component*>(drawable);
        const float depth = component ? view.Depth(component->GetTransform().Position()) : 0.0f;
        entries.push_back({drawable, known - layers_.begin(), drawable->SortingLayerName(), drawable->SortingOrder(), depth});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Negating depth puts the farthest first: 5 and 2 compare as -5 and -2.
        return std::tuple(a.layer, a.layerName, a.order, -a.depth) < std::tuple(b.layer, b.layerName, b.order, -b.depth);
    });
    for (const Entry& entry : entries) {
        SafeCall("scene drawing", [&] { entry.drawable->DrawScene(context, view); });
    }
}

}  // namespace engine
