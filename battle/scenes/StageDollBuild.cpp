#include "battle/scenes/StageDollBuild.h"

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprite/SpriteRenderer.h"

namespace {
constexpr float kBubbleY = 9.0f;
constexpr float kTagY = 8.4f;
constexpr float kEmojiScale = 0.8f;

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, const engine::Vector3& at = {}) {
    engine::GameObject& child = parent.GetEngine().CreateObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(at);
    return child;
}
}  // namespace

engine::GameObject& StageDollBuild::Parts(engine::Engine& engine, const std::string& name, const engine::Vector3& position) {
    engine::GameObject& object = engine.CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& skeleton = Child(object, name + "Skeleton").AddComponent<engine::SkeletonAnimation>();
    skeleton.Initialize(SkeletonPath);
    auto& movement = object.AddComponent<DollMovement>();
    movement.target = &object.GetTransform();
    object.AddComponent<DollAnimator>().skeletonAnimation = &skeleton;
    object.AddComponent<MixAndMatchDoll>().skeletonAnimation = &skeleton;
    auto& emoji = object.AddComponent<EmojiGroup>();
    engine::GameObject& bubble = Child(object, name + "Bubble", {0, kBubbleY, 0});
    emoji.parent = &bubble;
    for (std::size_t i = 0; i < EmojiGroup::EmojiCount; ++i) {
        engine::GameObject& holder = Child(bubble, "Holder" + std::to_string(i), {static_cast<float>(i) * 0.3f - 0.9f, 0, 0});
        holder.GetTransform().SetLocalScale({kEmojiScale, kEmojiScale, kEmojiScale});
        emoji.emojis.emplace_back(&Child(holder, "Emoji").AddComponent<engine::Label>());
    }
    auto& effects = object.AddComponent<DollEffect>();
    effects.fxSwitchOutFit = &Child(object, "FxSwitchOutFit").AddComponent<engine::ParticleSystem>();
    effects.fxPose = &Child(object, "FxPose").AddComponent<engine::ParticleSystem>();
    return object;
}

void StageDollBuild::Wire(DollPKController& actor) {
    engine::GameObject& object = actor.GetGameObject();
    const std::string& name = object.Name();
    engine::GameObject& tag = Child(object, name + "Tag", {0, kTagY, 0});
    actor.tagName = &tag;
    actor.playerName = &Child(tag, "Name").AddComponent<engine::Label>();
    engine::GameObject& tears = Child(object, name + "Tears", {0, 2.5f, 0.1f});
    tears.AddComponent<engine::SpriteRenderer>("Tears", engine::Vector2{0.8f, 0.4f});
    actor.crySide = &tears;
    engine::GameObject& light = Child(object, name + "WinLight", {0, 1.5f, -0.2f});
    light.AddComponent<engine::SpriteRenderer>("WinLight", engine::Vector2{2.5f, 4.0f}).SetColor({1.0f, 0.95f, 0.6f, 0.6f});
    actor.winLight = &light;
    actor.fxBodyPoint = &Child(object, "FxBodyPoint", {0, 2.0f, 0}).GetTransform();
    actor.fxFacePoint = &Child(object, "FxFacePoint", {0, 3.0f, 0}).GetTransform();
}
