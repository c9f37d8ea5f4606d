/*
 * Turns an animation type into an animation name and plays or queues it on a track of the doll's
 * skeleton, drawing at random where a type has a group of names. Start sets the idle loop and
 * subscribes to the skeleton's events, and OnDestroy unsubscribes. In between, the attack event
 * plays the punch sound and passes the hit to the current battle. Playing, queuing and freezing
 * fetch the skeleton anew each time, and without a valid one they log an error and do nothing.
 */
#include "battle/doll/DollAnimator.h"

#include "battle/flow/IDollHost.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/content/AssetsManager.h"

void DollAnimator::Start() {
    SetAnimation(AnimationType::Idle, 0, true);
    if (engine::AnimationState* state = State()) {
        eventListener_ = state->OnEvent.Add(
            [this](engine::TrackEntry& entry, const engine::EventData& event) { HandleEvent(entry, event); });
    }
}

void DollAnimator::OnDestroy() {
    // The skeleton may go first when the scene goes: then there is no listener left to remove.
    engine::SkeletonRenderer* renderer = skeletonAnimation.Get();
    // Renderer() is bypassed because it would log an error for a skeleton that is gone, which is
    // normal at teardown.
    engine::AnimationState* state = renderer && renderer->IsValid() ? renderer->GetAnimationState() : nullptr;
    if (state && eventListener_ >= 0) state->OnEvent.Remove(eventListener_);
    eventListener_ = -1;
}

// The name is drawn once and kept, because a second draw could pair the kick's animation with the
// punch's duration.
void DollAnimator::SetAnimation(AnimationType type, int trackIndex, bool loop) {
    const std::string name = AnimationOf(type);
    if (name.empty()) return;
    SetAnimation(trackIndex, name, loop);
    if (type == AnimationType::Action) {
        if (engine::SkeletonRenderer* renderer = Renderer()) {
            renderer->SetAnimationName(name);
            currentDuration = renderer->AnimationDuration(name);
        }
    }
    if (type == AnimationType::Cry) ShowPlayerCrySide();
}

// Queuing an Action leaves currentDuration as it was. For Cry the tears show at once, not when the
// queued animation gets its turn.
void DollAnimator::AddAnimation(AnimationType type, int trackIndex, bool loop) {
    const std::string name = AnimationOf(type);
    if (name.empty()) return;
    if (type == AnimationType::Cry) ShowPlayerCrySide();
    if (engine::AnimationState* state = State()) state->AddAnimation(trackIndex, name, loop, 0.0f);
}

void DollAnimator::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
    if (engine::AnimationState* state = State()) state->SetAnimation(trackIndex, animationName, loop);
}

void DollAnimator::SetPose(const std::string& animationName, bool loop) { SetAnimation(0, animationName, loop); }

float DollAnimator::GetDuration(const std::string& animationName) const {
    const engine::SkeletonRenderer* renderer = Renderer();
    return renderer ? renderer->AnimationDuration(animationName) : 0.0f;
}

void DollAnimator::HandleEvent(engine::TrackEntry& /*entry*/, const engine::EventData& event) {
    if (event.name != attackEventName) return;
    AssetsManager::PlaySound2D("Punch_sfx");
    if (IDollHost* battle = IDollHost::Current()) battle->Hit();
}

// Turn and slide run side by side for one second, and their signs flip together, so the two dolls
// fall to opposite sides.
void DollAnimator::Hit(bool isPlayer) {
    engine::SkeletonRenderer* renderer = Renderer();
    if (!renderer) return;
    engine::Transform& body = renderer->GetTransform();
    engine::Tweens::Rotate(body, {0.0f, 0.0f, isPlayer ? 90.0f : -90.0f}, 1.0f)->SetEase(engine::Ease::OutBounce);
    engine::Tweens::LocalMoveX(body, isPlayer ? -10.0f : 10.0f, 1.0f)->SetEase(engine::Ease::OutBounce);
}

// The scale is set outright, so freezes do not add up: frozen twice is still 0.3, and one unfreeze
// gives 1.
void DollAnimator::Freeze(bool freeze) {
    if (engine::SkeletonRenderer* renderer = Renderer()) renderer->SetTimeScale(freeze ? 0.3f : 1.0f);
}

std::string DollAnimator::AnimationOf(AnimationType type) const {
    switch (type) {
        case AnimationType::Dance: return Draw(danceAnims);
        case AnimationType::Action: return Draw(actionAnims);
        case AnimationType::Catwalk: return Draw(catwalkAnims);
        case AnimationType::Pose: return Draw(poseAnims);
        case AnimationType::Run: return Draw(runAnims);
        case AnimationType::Idle: return idleAnim;
        case AnimationType::Lose: return loseAnim;
        case AnimationType::SwitchOutfit: return switchOutfitAnim;
        case AnimationType::Hit: return hitAnim;
        case AnimationType::Cry: return cryAnim;
    }
    LogError("Argument out of range: type " + std::to_string(static_cast<int>(type)));
    return {};
}

// An empty group gives an empty name, which callers take as nothing to play. The upper bound is
// exclusive, so ten dances give an index from 0 to 9.
std::string DollAnimator::Draw(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

void DollAnimator::ShowPlayerCrySide() const {
    if (engine::GameObject* tears = playerCrySide.Get()) tears->SetActive(true);
}

// A renderer that exists but reports itself not valid counts as missing, so callers need only a
// null check.
engine::SkeletonRenderer* DollAnimator::Renderer() const {
    engine::SkeletonRenderer* renderer = skeletonAnimation.Get();
    if (!renderer || !renderer->IsValid()) {
        LogError("No skeleton to animate on " + GetGameObject().Name());
        return nullptr;
    }
    return renderer;
}

engine::AnimationState* DollAnimator::State() const {
    engine::SkeletonRenderer* renderer = Renderer();
    return renderer ? renderer->GetAnimationState() : nullptr;
}

void DollAnimator::LogError(const std::string& message) const { engine::Log::Error("[" + TypeName() + "] " + message); }
