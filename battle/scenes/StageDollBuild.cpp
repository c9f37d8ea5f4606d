/*
 * Assembles one battle doll as a tree of objects and links its components to each other. The
 * header's Build template calls Parts first, then adds the concrete controller type, then calls
 * Wire, so the code here works without knowing that type. Parts makes what the doll has without a
 * controller; Wire adds the tag, tears, light and effect points and hands them over. All of it
 * hangs under the doll's root and moves with it.
 */
#include "battle/scenes/StageDollBuild.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprite/SpriteRenderer.h"

namespace {
constexpr float kBubbleY = 9.0f;
constexpr float kTagY = 8.4f;
constexpr float kEmojiScale = 0.8f;

// The position is local to the parent, so the bubble and tag heights count from the doll's root;
// without one the child sits on the parent's origin.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, const engine::Vector3& at = {}) {
    engine::GameObject& child = parent.GetEngine().CreateObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(at);
    return child;
}
// The bubble's row of emoji labels, each in a scaled holder.
std::vector<engine::WeakRef<engine::Label>> Emojis(engine::GameObject& bubble) {
    std::vector<engine::WeakRef<engine::Label>> emojis;
    for (std::size_t i = 0; i < EmojiGroup::EmojiCount; ++i) {
        // Steps of 0.3 from -0.9: label 0 lies at x -0.9, label 3 at 0. The holder carries offset
        // and scale, so the label's own position stays zero.
        engine::GameObject& holder = Child(bubble, "Holder" + std::to_string(i), {static_cast<float>(i) * 0.3f - 0.9f, 0, 0});
        holder.GetTransform().SetLocalScale({kEmojiScale, kEmojiScale, kEmojiScale});
        emojis.emplace_back(&Child(holder, "Emoji").AddComponent<engine::Label>());
    }
    return emojis;
}
}  // namespace

engine::GameObject& StageDollBuild::Parts(engine::Engine& engine, const std::string& name, const engine::Vector3& position) {
    engine::GameObject& object = engine.CreateObject(name);
    object.GetTransform().SetPosition(position);
    // Made before the animator and outfit, which are both wired with its address.
    auto& skeleton = Child(object, name + "Skeleton").AddComponent<engine::SkeletonAnimation>();
    skeleton.Initialize(SkeletonPath);
    object.AddComponent<DollMovement>().Wire({.target = &object.GetTransform()});
    object.AddComponent<DollAnimator>().Wire({.skeletonAnimation = &skeleton});
    object.AddComponent<MixAndMatchDoll>().Wire({.skeletonAnimation = &skeleton, .skeletonGraphic = {}});
    auto& emoji = object.AddComponent<EmojiGroup>();
    engine::GameObject& bubble = Child(object, name + "Bubble", {0, kBubbleY, 0});
    emoji.Wire({.emojis = Emojis(bubble), .parent = &bubble});
    auto& effects = object.AddComponent<DollEffect>();
    engine::ParticleSystem& fxSwitchOutFit = Child(object, "FxSwitchOutFit").AddComponent<engine::ParticleSystem>();
    effects.Wire({.fxSwitchOutFit = &fxSwitchOutFit,
                  .fxPose = &Child(object, "FxPose").AddComponent<engine::ParticleSystem>()});
    return object;
}

void StageDollBuild::Wire(DollPKController& actor, DollPKController* opponent) {
    engine::GameObject& object = actor.GetGameObject();
    // The prefix is the name given to Parts: a doll called A gets ATag and ATears.
    const std::string& name = object.Name();
    engine::GameObject& tag = Child(object, name + "Tag", {0, kTagY, 0});
    engine::Label& playerName = Child(tag, "Name").AddComponent<engine::Label>();
    engine::GameObject& tears = Child(object, name + "Tears", {0, 2.5f, 0.1f});
    tears.AddComponent<engine::SpriteRenderer>("Tears", engine::Vector2{0.8f, 0.4f});
    // Tears at z 0.1 and light at z -0.2 lie on opposite sides of the doll's plane.
    engine::GameObject& light = Child(object, name + "WinLight", {0, 1.5f, -0.2f});
    light.AddComponent<engine::SpriteRenderer>("WinLight", engine::Vector2{2.5f, 4.0f}).SetColor({1.0f, 0.95f, 0.6f, 0.6f});
    engine::Transform& fxBodyPoint = Child(object, "FxBodyPoint", {0, 2.0f, 0}).GetTransform();
    engine::Transform& fxFacePoint = Child(object, "FxFacePoint", {0, 3.0f, 0}).GetTransform();
    actor.Wire({.playerName = &playerName,
                .tagName = &tag,
                .crySide = &tears,
                .winLight = &light,
                .fxBodyPoint = &fxBodyPoint,
                .fxFacePoint = &fxFacePoint,
                .oppenent = opponent});
}
