/*
 * Ties a skeleton and its animation state, both made by Initialize from the same data, to a
 * component. Update reports skeleton changes and then steps the animations; Draw lays the shown
 * slots over a given rectangle. Before Initialize succeeds both pointers are null, and the methods
 * here fall back to empty results or do nothing.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Null data leaves an earlier skeleton and state in place. Otherwise both are replaced, so
// pointers from GetSkeleton and GetAnimationState no longer hold.
bool SkeletonRenderer::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        Log::Error("Skeleton renderer " + GetGameObject().Name() + " has no skeleton data");
        return false;
    }
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    // An unknown skin only warns: the skeleton keeps the default skin its constructor chose, if
    // the data has one.
    if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName)) {
        Log::Warning("Skeleton " + data->Name() + " has no skin " + initialSkinName);
    }
    // Needed because a skin set over the default one does not reach the slots by itself.
    skeleton_->SetSlotsToSetupPose();
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    return true;
}

bool SkeletonRenderer::Initialize(const std::string& resourcePath) { return Initialize(SkeletonData::Load(resourcePath)); }

std::string SkeletonRenderer::AnimationName() const {
    const auto current = state_ ? state_->GetCurrent(0) : nullptr;
    return current ? current->AnimationName() : std::string();
}

void SkeletonRenderer::SetAnimationName(const std::string& animationName) {
    // Setting the name already playing returns early, so the animation is not restarted.
    if (!state_ || animationName == AnimationName()) return;
    if (animationName.empty()) state_->ClearTrack(0);
    else state_->SetAnimation(0, animationName, startingLoop);
}

float SkeletonRenderer::AnimationDuration(const std::string& animationName) const {
    const AnimationData* animation = skeleton_ ? skeleton_->Data().FindAnimation(animationName) : nullptr;
    if (!animation) {
        Log::Error("Animation not found: " + animationName);
        return 0.0f;
    }
    return animation->duration;
}

std::vector<std::string> SkeletonRenderer::ShownAttachments() const {
    std::vector<std::string> shown;
    if (!skeleton_) return shown;
    for (const Slot* slot : skeleton_->DrawOrder()) shown.push_back(slot->attachment);
    return shown;
}

void SkeletonRenderer::Update() {
    // Compared before the animations step, so a change made by an animation callback is noticed at
    // the next Update.
    if (skeleton_ && skeleton_->Version() != shownVersion_) {
        shownVersion_ = skeleton_->Version();
        MarkChanged();
    }
    if (!state_) return;
    const Clock& clock = GetEngine().GetClock();
    state_->Update((unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime) * timeScale_);
}

Color SkeletonRenderer::DrawColor() const { return skeleton_ ? skeleton_->GetColor() : Color::White(); }

void SkeletonRenderer::Draw(RenderContext& context, const Rect& area) const {
    if (!skeleton_) return;
    const Color tint = DrawColor();
    // A fully transparent tint would show nothing, so the slots are not visited.
    if (tint.a <= 0.0f) return;
    for (const Slot* slot : skeleton_->DrawOrder()) {
        const Rect& share = slot->data->area;
        // Scales the slot's shares to the area: shares (0.25, 0.5, 0.5, 0.25) of the area (100,
        // 50, 200, 400) give (150, 250, 100, 100).
        const Rect place{area.x + share.x * area.width, area.y + share.y * area.height, share.width * area.width,
                         share.height * area.height};
        const Color color = Multiply(tint, slot->color);
        if (slot->data->shape.Empty()) context.DrawPicture(slot->attachment, place, color);
        else context.DrawShape(slot->attachment, slot->data->shape, place, skeleton_->Data().PaintOf(slot->attachment), color);
    }
}

}  // namespace engine
