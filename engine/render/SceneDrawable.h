#pragma once

#include <string>
#include <utility>

namespace engine {

class RenderContext;
class SceneView;

// Something drawn in the scene through the main camera (sprites, skeletons, particles). A component
// that also derives from this is drawn by the scene pass, sorted by sorting layer, then sorting
// order, then farthest first.
class SceneDrawable {
public:
    virtual ~SceneDrawable() = default;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Draws in the target's pixels; view maps world points to those pixels.
    virtual void DrawScene(RenderContext& context, const SceneView& view) = 0;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
