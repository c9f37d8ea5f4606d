/*
 * Renders a camera into an off-screen target and copies the result into a texture for a callback.
 * CameraCapture first sets up the optional decor view through DecorScope, then calls
 * RenderToTexture, and both the render and the callback happen before it returns. The active
 * render target and the decor view's scale are put back afterwards.
 */
#include "foundation/app/Utilities.h"

#include <chrono>
#include <ctime>

#include "engine/camera/Camera.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"

namespace {

// The decor view's first child, stretched over it, and its own scale at 1 during the capture.
class DecorScope {
public:
    explicit DecorScope(engine::RectTransform* decoreView) : view_(decoreView) {
        if (view_ == nullptr) return;
        // Saved before anything changes, for the destructor to put back. The child's new layout is
        // not undone.
        scale_ = view_->LocalScale();
        if (view_->ChildCount() > 0) {
            if (auto* child = dynamic_cast<engine::RectTransform*>(view_->GetChild(0))) {
                Utilities::SetAndStretchToParentSize(*child, *view_);
            }
        }
        view_->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    ~DecorScope() {
        if (view_ != nullptr) view_->SetLocalScale(scale_);
    }
    // A copy would put the scale back a second time, at its own end.
    DecorScope(const DecorScope&) = delete;
    DecorScope& operator=(const DecorScope&) = delete;

private:
    engine::RectTransform* view_;
    engine::Vector3 scale_;
};

}  // namespace

void Utilities::CameraCapture(engine::Camera& cam, engine::RectTransform* decoreView,
                              const TextureCallback& onCompleted) {
    // Needs a name to live until the function ends; an unnamed temporary would restore the scale
    // before the render. The callback therefore also runs with the scale at 1.
    const DecorScope decor(decoreView);
    engine::Texture2D texture = RenderToTexture(cam);
    if (onCompleted) onCompleted(std::move(texture));
}

void Utilities::ScreenShot(engine::Camera& cam, engine::RectTransform* decoreView, const TextureCallback& onCompleted) {
    CameraCapture(cam, decoreView, onCompleted);
}

engine::Texture2D Utilities::RenderToTexture(engine::Camera& cam) {
    engine::RenderTexture* const previous = engine::RenderTexture::Active();
    const float height = engine::Screen::SafeArea().height;
    // The size is cut to whole pixels: a safe area 1920 high gives a target of 1280 by 1920.
    engine::RenderTexture target(static_cast<int>(height / 3.0f * 2.0f), static_cast<int>(height), 0);
    engine::RenderTexture::SetActive(&target);
    cam.SetTargetTexture(&target);
    cam.Render();
    engine::Texture2D texture(target.Width(), target.Height());
    texture.ReadPixels({0.0f, 0.0f, static_cast<float>(target.Width()), static_cast<float>(target.Height())}, 0, 0);
    texture.Apply();
    // The earlier target is made active again before this one is released, so no released target
    // stays active. The camera ends with no target texture, whatever it had before.
    engine::RenderTexture::SetActive(previous);
    cam.SetTargetTexture(nullptr);
    target.Release();
    return texture;
}

void Utilities::SetAndStretchToParentSize(engine::RectTransform& mRect, engine::RectTransform& parent) {
    const engine::Vector3 parentPosition = parent.Position();
    mRect.SetAnchoredPosition({parentPosition.x, parentPosition.y});
    mRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    mRect.SetPivot({0.5f, 0.5f});
    const engine::Vector2 parentSize = parent.Size();
    // Both anchors sit at the parent's centre, so this is the whole size and not a margin: a
    // parent of 1000 by 2000 gives 1800 by 2400.
    mRect.SetSizeDelta({parentSize.x + 800.0f, parentSize.y + 400.0f});
    mRect.SetParent(&parent, true);
}

std::string Utilities::GetTodayString() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 is stored as 124, 2 and 5 and
    // gives "202435".
    return std::to_string(local.tm_year + 1900) + std::to_string(local.tm_mon + 1) + std::to_string(local.tm_mday);
}
