#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class ScrollRect;
class Transform;

// Builds one cell under the given parent (the content) and returns its object, which must have a
// rect transform.
using CellTemplate = std::function<GameObject&(Transform& parent)>;

// Scene data of a recycling list or grid: the cell template, the scroll view whose content holds
// the cells, and the cells' layout from the content's top left corner.
struct RecyclingParams {
    CellTemplate itemPrefab;
    ScrollRect* scrollRect = nullptr;
    Vector2 itemSize{200.0f, 200.0f};
    Vector2 spacing{0.0f, 0.0f};
    float padding = 0.0f;
    int cellsPerLine = 1;
};

struct ListParams : RecyclingParams {};

struct GridParams : RecyclingParams {
    GridParams() { cellsPerLine = 3; }
};

}  // namespace engine
