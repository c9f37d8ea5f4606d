/*
 * Builds each frame from ordered passes and renders other cameras through the same passes. The
 * engine's render hook calls RenderFrame, which draws into frame_ and then lets DrawOverlays put a
 * copy with the overlays into shown_. RenderCamera shares Draw with it but aims at a texture and
 * leaves overlays out. All of these contexts share one font cache and one table of looks.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SafeCall.h"
#include "engine/render/PictureLooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/device/Screen.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/render/Texture2D.h"
#include "engine/service/EngineAttachment.h"

namespace engine {

// previous_ is read before the body registers this renderer, so it holds the one being displaced.
Renderer::Renderer(Engine& engine)
    : engine_(engine),
      previous_(EngineAttachment<Renderer>::Of(engine)),
      hookId_(engine.AddFrameHook(FramePhase::Render, [this] { RenderFrame(); })),
      scene_(engine),
      looks_(PictureLooks::Load()) {
    passes_.push_back(&scene_);
    EngineAttachment<Renderer>::Set(engine, this);
}

// The hook captured this, so it has to go before the object does. The previous renderer comes back
// only if this one is still registered; a later one stays in place.
Renderer::~Renderer() {
    engine_.RemoveFrameHook(hookId_);
    if (EngineAttachment<Renderer>::Of(engine_) == this) EngineAttachment<Renderer>::Set(engine_, previous_);
}

Renderer* Renderer::Current() { return EngineAttachment<Renderer>::Current(); }

void Renderer::RenderWith(Camera& camera, RenderTexture& target) {
    if (Renderer* renderer = EngineAttachment<Renderer>::Of(camera.GetEngine())) {
        renderer->RenderCamera(camera, target);
        return;
    }
    // Without a renderer, a temporary scene pass draws alone, with a context that gets no shared
    // fonts or looks.
    if (!target.Create()) return;
    ScenePass scene(camera.GetEngine());
    scene.SetCamera(&camera);
    SdlRenderContext context(*target.Surface().Get());
    context.Clear(camera.BackgroundColor());
    scene.Render(context);
}

void Renderer::AddPass(RenderPass& pass) {
    // A pass added twice is kept once, or it would draw twice a frame.
    if (std::find(passes_.begin(), passes_.end(), &pass) == passes_.end()) passes_.push_back(&pass);
}

RenderPass& Renderer::AddPass(std::unique_ptr<RenderPass> pass) {
    // Taken before the move, which leaves the pointer null; the caller must not pass null.
    RenderPass& ref = *pass;
    owned_.push_back(std::move(pass));
    AddPass(ref);
    return ref;
}

void Renderer::RemovePass(const RenderPass& pass) {
    // The pointer leaves the draw list before an owned pass is destroyed. After the second step
    // the argument may refer to a pass that is gone.
    std::erase(passes_, &pass);
    std::erase_if(owned_, [&pass](const auto& owned) { return owned.get() == &pass; });
}

RenderPass& Renderer::AddOverlayPass(std::unique_ptr<RenderPass> pass) {
    RenderPass& ref = *pass;
    overlays_.push_back(std::move(pass));
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    return ref;
}

// Sorts a copy, so passes_ keeps its registration order, which also settles equal orders. A pass
// added while Draw runs first appears in the next Draw.
std::vector<RenderPass*> Renderer::Ordered() const {
    auto ordered = passes_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const RenderPass* a, const RenderPass* b) { return a->Order() < b->Order(); });
    return ordered;
}

void Renderer::Draw(SdlRenderContext& context, Camera* camera, const Color& background) {
    // A pass may render another camera inside this one.
    Camera* const outer = scene_.GetCamera();
    scene_.SetCamera(camera);
    const std::vector<RenderPass*> ordered = Ordered();
    // What an opaque pass covers is not drawn at all.
    std::size_t first = ordered.size();
    bool covered = false;
    // Searches from the top pass down for one that hides the rest. With three passes of which only
    // the middle one hides, first goes from 3 to 2 to 1, and drawing starts at index 1. If none
    // hides, first ends at 0 and everything is drawn.
    while (first > 0 && !covered) {
        RenderPass* pass = ordered[first - 1];
        SafeCall("render pass", [&] { covered = pass->HidesWhatIsBelow(context); });
        --first;
    }
    // Under an opaque pass the background would only be painted over.
    if (!covered) context.Clear(background);
    for (std::size_t i = first; i < ordered.size(); ++i) SafeCall("render pass", [&] { ordered[i]->Render(context); });
    // Gives an enclosing Draw its camera back. Outside any Draw this is normally null, and the
    // scene pass then uses the main camera.
    scene_.SetCamera(outer);
}

void Renderer::RenderFrame() {
    if (frame_.Width() != Screen::Width() || frame_.Height() != Screen::Height()) {
        frame_ = SdlSurface(Screen::Width(), Screen::Height());
    }
    // Without a usable surface the frame is skipped and not counted.
    if (!frame_) return;
    SdlRenderContext context(*frame_.Get(), fonts_, looks_);
    Camera* camera = Camera::Main();
    Draw(context, camera, camera ? camera->BackgroundColor() : clearColor_);
    DrawOverlays();
    ++framesRendered_;
}

void Renderer::DrawOverlays() {
    // Reset first, so that on each early return below Shown() falls back to the plain frame.
    overlaysDrawn_ = false;
    bool empty = true;
    // Once one pass has something to draw, the later ones are not asked. With no overlay passes,
    // empty stays true.
    for (const auto& pass : overlays_) SafeCall("overlay pass", [&] { empty = empty && pass->DrawsNothing(); });
    // Nothing over the frame: the window shows the frame itself.
    if (empty) return;
    if (shown_.Width() != frame_.Width() || shown_.Height() != frame_.Height()) {
        shown_ = SdlSurface(frame_.Width(), frame_.Height());
    }
    if (!shown_) return;
    // A fresh copy each time wipes the last frame's overlays and keeps them out of frame_.
    shown_.CopyFrom(frame_);
    overlaysDrawn_ = true;
    SdlRenderContext context(*shown_.Get(), fonts_, looks_);
    for (const auto& pass : overlays_) SafeCall("overlay pass", [&] { pass->Render(context); });
}

void Renderer::RenderCamera(Camera& camera, RenderTexture& target) {
    if (!target.Create()) return;
    SdlRenderContext context(*target.Surface().Get(), fonts_, looks_);
    Draw(context, &camera, camera.BackgroundColor());
}

Texture2D Renderer::CaptureFrame() const { return Capture(frame_); }

Texture2D Renderer::CaptureShown() const { return Capture(Shown()); }

Texture2D Renderer::Capture(const SdlSurface& surface) {
    Texture2D texture(surface.Width(), surface.Height());
    texture.CopyFrom(surface, {0, 0, static_cast<float>(surface.Width()), static_cast<float>(surface.Height())}, 0, 0);
    return texture;
}

}  // namespace engine
