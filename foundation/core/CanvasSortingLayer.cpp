/*
 * Copies a renderer's sorting layer and order to the canvas once, at Start; later changes to the
 * renderer are not followed.
 */
#include "foundation/core/CanvasSortingLayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SceneDrawable.h"
#include "engine/log/Log.h"

void CanvasSortingLayer::Start() {
    canvas = GetGameObject().GetComponent<engine::Canvas>();
    const auto* drawn = dynamic_cast<const engine::SceneDrawable*>(meshRenderer.Get());
    if (!drawn || !canvas) {
        engine::Log::Error("Mesh Renderer or Canvas component is missing!");
        return;
    }
    canvas->sortingLayerName = drawn->SortingLayerName();
    // Renderer order 5 gives canvas order 4.
    canvas->sortingOrder = drawn->SortingOrder() - 1;
}
