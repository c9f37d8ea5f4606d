/*
 * Fits root canvases to the screen and orders them for drawing and hit testing. Refresh divides
 * the screen size by the scale factor to size the rectangle, then scales the transform by the same
 * factor, so children are laid out in canvas units yet land on screen pixels. The rect transform
 * and the scaler are cached on first use, from const methods too.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/device/Screen.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    // The search starts at the parent, since one from the canvas's own object would find the
    // canvas itself.
    return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const {
    if (!scaler_) scaler_ = GetComponent<CanvasScaler>();
    const CanvasScaler* scaler = scaler_.Get();
    if (!scaler || !scaler->IsEnabled()) return 1.0f;
    return scaler->ScaleFactorFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

RectTransform* Canvas::Rect() const {
    // The flag is kept apart from the pointer because null is a valid answer: a failed cast is
    // remembered too.
    if (!rectKnown_) {
        rect_ = dynamic_cast<RectTransform*>(&GetTransform());
        rectKnown_ = true;
    }
    return rect_;
}

void Canvas::Refresh() {
    RectTransform* rect = Rect();
    if (!rect) {
        if (!missingRectLogged_) Log::Error("Canvas " + GetGameObject().Name() + " needs a rect transform");
        missingRectLogged_ = true;
        return;
    }
    if (renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    const float scale = ScaleFactor();
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // On a 540x1200 screen with a 1080x1920 reference matched to width, scale is 0.5 and the size
    // becomes 1080x2400 units.
    const Vector2 size{w / scale, h / scale};
    if (rect->SizeDelta() != size || rect->Pivot() != Vector2{0.5f, 0.5f}) {
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
    }
    rect->SetLocalScale({scale, scale, 1.0f});
    rect->SetLocalEulerAngles({});
    // With the pivot in the middle, half the screen puts the lower left corner at the world
    // origin.
    rect->SetLocalPosition({w * 0.5f, h * 0.5f, 0.0f});
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : engine.FindAll<Canvas>()) {
        if (canvas->IsEnabled() && canvas->IsRootCanvas() && canvas->Rect()) roots.push_back(canvas);
    }
    // The rank outweighs sorting order: an overlay at -5 still draws after a camera canvas at 100.
    // Equal canvases keep the order FindAll gave them.
    const auto rank = [](const Canvas* c) { return c->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0; };
    std::stable_sort(roots.begin(), roots.end(), [&rank](const Canvas* a, const Canvas* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

int Canvas::HighestSortingOrder(const Engine& engine, int fallback) {
    const auto canvases = engine.FindAll<Canvas>();
    if (canvases.empty()) return fallback;
    // Starting from a real canvas keeps negative orders right: -5 and -2 give -2 even when the
    // fallback is 0.
    int highest = canvases.front()->sortingOrder;
    for (const Canvas* c : canvases) highest = std::max(highest, c->sortingOrder);
    return highest;
}

}  // namespace engine
