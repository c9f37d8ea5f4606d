#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class RenderContext;

// The common part of the scene and UI skeleton renderers: the skeleton, its animation state (stepped
// each frame on game time, or on unscaled time) and its picture: the shown slots layered in draw order,
// each its slot's shape in the attachment's paint (or a picture named after the attachment).
class SkeletonRenderer : public Component {
public:
    // Set before Initialize, as the editor would.
    std::string initialSkinName = "default";
    std::string startingAnimation;
    bool startingLoop = true;
    bool unscaledTime = false;

    bool Initialize(std::shared_ptr<const SkeletonData> data);
    // Loads the data by resource path; false (logged) when it cannot be read.
    bool Initialize(const std::string& resourcePath);
    bool IsValid() const { return skeleton_ != nullptr; }

    Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* GetAnimationState() const { return state_.get(); }
    const SkeletonData* GetSkeletonData() const { return skeleton_ ? &skeleton_->Data() : nullptr; }

    // The speed of all the renderer's animations.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // The name of the animation on track 0, empty when none.
    std::string AnimationName() const;
    // Sets the animation on track 0 (looping as startingLoop) unless it already plays.
    void SetAnimationName(const std::string& animationName);
    // The duration of a named animation of the data; 0 (logged) when it has none.
    float AnimationDuration(const std::string& animationName) const;

    // The attachments shown, in draw order.
    std::vector<std::string> ShownAttachments() const;

    void Update() override;
    void Draw(RenderContext& context, const Rect& area) const;

protected:
    // The colour the whole picture is drawn in.
    virtual Color DrawColor() const;

private:
    std::unique_ptr<Skeleton> skeleton_;
    // The skeleton's version last marked as changed.
    long shownVersion_ = -1;
    std::unique_ptr<AnimationState> state_;
    float timeScale_ = 1.0f;
};

}  // namespace engine
