#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {

class Camera;
class CanvasScaler;
class Engine;
class RectTransform;

// The root of an interface tree. A root canvas covers the screen: its rectangle is the screen's size
// in canvas units (through the scaler on its object) and its world units are screen pixels.
// Canvases draw in sorting order, later ones on top; camera-space canvases draw below overlays.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    Camera* worldCamera = nullptr;  // kept for the camera that renders a camera-space canvas
    // The platform's own views over the game (ads, consent): shown in the window, never in the
    // engine's pictures of the game (screenshots, camera renders).
    bool platformOverlay = false;

    void OnCreate() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    bool IsRootCanvas() const;
    // Pixels per canvas unit.
    float ScaleFactor() const;
    RectTransform* Rect() const;
    // Fits a root canvas to the current screen; nothing when it already fits.
    void Refresh();

    // Active, enabled root canvases, bottom first.
    static std::vector<Canvas*> RootCanvasesInDrawOrder(const Engine& engine);
    // The highest sorting order among the active canvases; none -> fallback.
    static int HighestSortingOrder(const Engine& engine, int fallback);

private:
    // An object's transform is its own for life, and the scaler is looked up again only once gone.
    mutable RectTransform* rect_ = nullptr;
    mutable bool rectKnown_ = false;
    mutable WeakRef<CanvasScaler> scaler_;
    bool missingRectLogged_ = false;
};

}  // namespace engine
