#pragma once

#include <string>

#include "engine/skeleton/SkeletonRenderer.h"

namespace engine {

// The skeleton renderer of the scene, drawn by its sorting layer and its order within the layer.
class SkeletonAnimation : public SkeletonRenderer {
public:
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string layer) { sortingLayerName_ = std::move(layer); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
