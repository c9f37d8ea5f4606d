#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/FontCache.h"
#include "engine/render/ScenePass.h"
#include "engine/render/SdlSurface.h"

namespace engine {

class Camera;
class Engine;
class SdlRenderContext;
class RenderPass;
class RenderTexture;
class PictureLooks;
class Texture2D;

// Draws each frame, in the engine's render phase, into a frame surface of the screen's size: the
// main camera's background, then its passes by Order() (the scene pass at 0). Headless and in a
// window alike. That frame is the game's own picture (screenshots capture it); the window shows it
// with the overlay passes (the platform's views) drawn over it. It belongs to its engine: Current() is the current engine's
// (the latest made for it while it lives).
class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();
    // Renders the camera's view into the texture through its engine's renderer's passes, or the
    // scene alone without a renderer.
    static void RenderWith(Camera& camera, RenderTexture& target);

    // The pass is not owned and must outlive its registration.
    void AddPass(RenderPass& pass);
    RenderPass& AddPass(std::unique_ptr<RenderPass> pass);
    void RemovePass(const RenderPass& pass);
    // Drawn over a copy of each frame, by Order(); never in the frame itself or in a camera's render.
    RenderPass& AddOverlayPass(std::unique_ptr<RenderPass> pass);
    ScenePass& Scene() { return scene_; }

    void RenderFrame();
    void RenderCamera(Camera& camera, RenderTexture& target);
    const SdlSurface& Frame() const { return frame_; }
    // What the window shows: the frame with the overlays, or the frame itself without overlay passes.
    const SdlSurface& Shown() const { return overlaysDrawn_ ? shown_ : frame_; }
    Texture2D CaptureFrame() const;
    // What the window shows of the last frame, overlays included.
    Texture2D CaptureShown() const;
    long FramesRendered() const { return framesRendered_; }

    // Drawn where no camera is.
    void SetClearColor(const Color& color) { clearColor_ = color; }

private:
    // Clears to the background unless an opaque pass covers the whole target.
    void Draw(SdlRenderContext& context, Camera* camera, const Color& background);
    void DrawOverlays();
    static Texture2D Capture(const SdlSurface& surface);
    std::vector<RenderPass*> Ordered() const;

    Engine& engine_;
    Renderer* previous_;
    int hookId_;
    ScenePass scene_;
    std::vector<RenderPass*> passes_;
    std::vector<std::unique_ptr<RenderPass>> owned_;
    std::vector<std::unique_ptr<RenderPass>> overlays_;
    std::shared_ptr<FontCache> fonts_ = std::make_shared<FontCache>();
    std::shared_ptr<const PictureLooks> looks_;
    SdlSurface frame_;
    SdlSurface shown_;
    bool overlaysDrawn_ = false;
    Color clearColor_ = Color::Black();
    long framesRendered_ = 0;
};

}  // namespace engine
