/*
 * Directs one stage doll through a battle by passing orders to the movement, animator, outfit,
 * emoji and effect components on its own game object. Init looks these components up and puts on
 * the starting clothes; Setup hides and shrinks the doll, and Active grows it back, then starts
 * the level and the catwalk. Setup, Active, Freeze, UnFreeze and StopAll are passed on to the
 * linked opponent, so one order reaches both dolls. Components are fetched through Need, and a
 * null result skips that step.
 */
#include "battle/doll/DollPKController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/flow/IDollHost.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DelayCall.h"
#include "foundation/core/EffectSpritePool.h"
#include "foundation/core/Helpers.h"
#include "foundation/save/DataManager.h"
#include "toolkit/analytics/NqAnalytics.h"

namespace {

constexpr float kPaceDuration = 1.0f;
constexpr float kFrozenAnimationSpeed = 0.3f;
constexpr float kPosingDuration = 1.5f;
constexpr float kFadeDuration = 0.3f;
constexpr int kEmojiMin = 1;
constexpr int kEmojiMax = 9;

}  // namespace

// The tears stay hidden until a cry animation shows them, and the light until ShowWinLight.
void DollPKController::OnCreate() {
    if (crySide) crySide->SetActive(false);
    if (winLight) winLight->SetActive(false);
}

void DollPKController::GetComponents() {
    const engine::GameObject& self = GetGameObject();
    _dollMovement = self.GetComponent<DollMovement>();
    _dollAnimator = self.GetComponent<DollAnimator>();
    _mixAndMatchDoll = self.GetComponent<MixAndMatchDoll>();
    _emojiGroup = self.GetComponent<EmojiGroup>();
    _dollEffect = self.GetComponent<DollEffect>();
}

// Hair comes from the catalogue, while shoes, top and pants come from the current set. Each goes
// through Equip, so the battle's record starts with these pieces, and no outfit-change effect
// plays.
void DollPKController::LoadCurrentSetAndEquips() {
    if (AssetsManager::HasInstance()) Equip(AssetsManager::Instance().currentHair, EquipmentType::Hair, false);
    else Report("No catalogue to take the current hair from");
    Equip(_currentSet.shoes, EquipmentType::Shoes, false);
    Equip(_currentSet.top, EquipmentType::Top, false);
    Equip(_currentSet.pant, EquipmentType::Pant, false);
}

void DollPKController::Active() {
    if (NqToolKit::NqAnalytics* analytics = NqToolKit::NqAnalytics::Instance()) analytics->FunnelUser("pk_game_screen");
    GetGameObject().SetActive(true);
    // The player's doll faces the other way from the opponent's.
    const engine::Vector3 mirrored{-oringinalScale.x, oringinalScale.y, oringinalScale.z};
    // The tween can outlive the doll, so its callback holds a weak reference and checks it first.
    const engine::WeakRef<DollPKController> self(this);
    // Setup must have run before, since it stores the original scale and leaves the doll at zero.
    // A stored scale of (1, 1, 1) grows to (-1, 1, 1).
    engine::Tweens::Scale(GetTransform(), mirrored, ComeInDuration)
        ->SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (!self) return;
            AssetsManager::PlaySound2D("ClothsUp_sfx");
            // The walk waits for WalkDelay after the doll is fully grown, and the level is started
            // before the first step.
            self->Later(WalkDelay, [](DollPKController& doll) {
                if (IDollHost* battle = IDollHost::Current()) battle->StartLevel();
                doll.StartCatwalk();
            });
        });
    // The link must run one way: an opponent linked back to this doll would make the two call each
    // other without end.
    if (DollPKController* opponent = oppenent.Get()) opponent->Active();
}

void DollPKController::Setup() {
    GetGameObject().SetActive(false);
    // The scale must be read before the next line zeroes it. A second call on a doll still shrunk
    // would store zero, and Active would then grow it to nothing.
    oringinalScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    // Movement stays disabled until StartCatwalk, so the doll does not walk off while it grows.
    if (DollMovement* movement = Need(_dollMovement, "movement")) movement->SetEnabled(false);
    if (DollPKController* opponent = oppenent.Get()) opponent->Setup();
}

void DollPKController::Freeze(float duration, TopicType topicType) {
    // The flag is set directly because SlowDown starts the speed tween itself; the movement's own
    // Freeze would start a second one.
    if (DollMovement* movement = Need(_dollMovement, "movement")) movement->_isFreeze = true;
    SlowDown();
    if (DollPKController* opponent = oppenent.Get()) opponent->Freeze(duration, topicType);
    Later(duration, [topicType](DollPKController& doll) { doll.UnFreeze(topicType); });
}

void DollPKController::UnFreeze(TopicType topicType) {
    // A timed unfreeze may come after the battle has gone.
    IDollHost* battle = IDollHost::Current();
    if (!battle) return;
    if (topicType != TopicType::Accessory) battle->SwitchCameraToCentre();
    if (DollMovement* movement = Need(_dollMovement, "movement")) movement->_isFreeze = false;
    SpeedUp();
    if (DollPKController* opponent = oppenent.Get()) opponent->UnFreeze(topicType);
}

void DollPKController::PlayAnimation(AnimationType type, int trackIndex, bool loop) {
    if (DollAnimator* animator = Need(_dollAnimator, "animator")) animator->SetAnimation(type, trackIndex, loop);
}

void DollPKController::PlayAnimation(int trackIndex, const std::string& animationName, bool loop) {
    if (DollAnimator* animator = Need(_dollAnimator, "animator")) animator->SetAnimation(trackIndex, animationName, loop);
}

void DollPKController::AddAnimation(AnimationType type, int trackIndex, bool loop) {
    if (DollAnimator* animator = Need(_dollAnimator, "animator")) animator->AddAnimation(type, trackIndex, loop);
}

// The battle's record changes at once, but the skin follows only after SkinDelay, so the two
// differ for that time. Without a battle the piece is still put on, just not recorded.
void DollPKController::Equip(const std::string& itemSkin, EquipmentType equipmentType, bool useEffect) {
    if (IDollHost* battle = IDollHost::Current()) battle->Equips()[equipmentType] = itemSkin;
    else Report("No battle to note " + itemSkin + " in");
    if (useEffect) PlaySwitchOutfitEffect();
    PutOnLater(itemSkin, equipmentType);
}

// Unlike Equip, this changes the outfit without delay and notes nothing in the battle. The catwalk
// is queued, so it does not cut off the current animation.
void DollPKController::TryOn(const std::string& itemSkin, EquipmentType equipmentType) {
    PlaySwitchOutfitEffect();
    if (MixAndMatchDoll* outfit = Need(_mixAndMatchDoll, "outfit")) outfit->TryOnSkin(itemSkin, equipmentType);
    AddAnimation(AnimationType::Catwalk, 0, true);
}

void DollPKController::SetCurrentSkin() {
    if (MixAndMatchDoll* outfit = Need(_mixAndMatchDoll, "outfit")) outfit->SetCurrentSkin();
}

void DollPKController::StopAll() {
    if (DollMovement* movement = Need(_dollMovement, "movement")) movement->_isMoving = false;
    PlayAnimation(AnimationType::Idle, 0, true);
    if (DollPKController* opponent = oppenent.Get()) opponent->StopAll();
}

// Stops this doll alone, where StopAll also stops the opponent. The given animation plays first,
// with idle queued behind it.
void DollPKController::StopMove(AnimationType type) {
    if (DollMovement* movement = Need(_dollMovement, "movement")) movement->_isMoving = false;
    PlayAnimation(type, 0, true);
    AddAnimation(AnimationType::Idle, 0, true);
}

void DollPKController::OnPosing(engine::Transform& targetPoint, std::function<void()> callback) {
    PlayAnimation(AnimationType::Catwalk, 0, true);
    // The goal is copied now, so the target point need not outlive this call.
    const engine::Vector3 goal = targetPoint.Position();
    const engine::WeakRef<DollPKController> self(this);
    engine::Tweens::MoveX(GetTransform(), goal.x, kPosingDuration);
    // Height is left as it is, since only x and z are tweened. Both take the same time, so hanging
    // the completion on z alone runs the callback once, after the doll has arrived.
    engine::Tweens::MoveZ(GetTransform(), goal.z, kPosingDuration)->OnComplete([self, callback = std::move(callback)] {
        if (!self) return;
        self->PlayAnimation(AnimationType::Idle, 0, true);
        if (callback) callback();
    });
}

// The fixed true makes this doll fall to the player's side.
void DollPKController::Hit() {
    if (DollAnimator* animator = Need(_dollAnimator, "animator")) animator->Hit(true);
}

// The components come first, because the later steps use the references that GetComponents fills.
void DollPKController::Init() {
    GetComponents();
    ShareCrySide();
    LoadCurrentSetAndEquips();
    HideEmoji();
    if (engine::Label* label = Need(playerName, "name label")) label->SetText(DataManager::Instance().UserData.PlayerName());
}

void DollPKController::SetDollActive(bool active) { GetGameObject().SetActive(active); }

void DollPKController::ShareCrySide() {
    // The player's tears show whichever doll cries.
    for (DollPKController* doll : {this, oppenent.Get()}) {
        if (!doll) continue;
        // The opponent may not have looked up its components yet, so this does it here; otherwise
        // its animator would be skipped and its cry would show no tears.
        if (!doll->_dollAnimator) doll->GetComponents();
        if (DollAnimator* animator = doll->_dollAnimator.Get()) animator->playerCrySide = crySide;
    }
}

void DollPKController::ActiveMovement() {
    if (DollMovement* movement = Need(_dollMovement, "movement")) movement->SetEnabled(true);
}

// Only the skeleton's colour fades, over 0.3 s; the game object stays active.
void DollPKController::InActive() {
    DollAnimator* animator = Need(_dollAnimator, "animator");
    engine::SkeletonAnimation* skeleton = animator ? Need(animator->skeletonAnimation, "skeleton") : nullptr;
    if (skeleton) Helpers::DOColor(*skeleton, engine::Color::Clear(), kFadeDuration);
}

void DollPKController::PlayEffectText(Appropriateness appropriateness) {
    if (!AssetsManager::HasInstance()) {
        Report("No catalogue to take the verdict from");
        return;
    }
    const std::vector<TextEffectSO>& verdicts = AssetsManager::Instance().textEffects;
    const auto verdict = std::find_if(verdicts.begin(), verdicts.end(), [appropriateness](const TextEffectSO& record) {
        return record.appropriateness == appropriateness;
    });
    // The empty check must come before the draw, as an empty list has no index to pick.
    if (verdict == verdicts.end() || verdict->textsEffect.empty()) {
        Report("No verdict for appropriateness " + std::to_string(static_cast<int>(appropriateness)));
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(verdict->textsEffect.size()));
    engine::Transform* point = Need(fxBodyPoint, "verdict point");
    if (point) EffectSpritePool::Instance().Spawn(*point, Sprite{verdict->textsEffect[static_cast<std::size_t>(pick)]});
}

void DollPKController::ShowEmoji() {
    EmojiGroup* emoji = Need(_emojiGroup, "emoji group");
    if (!emoji) return;
    std::vector<int> numbers;
    // The upper bound is exclusive, so 9 + 1 lets 9 be drawn. The draws are independent, so one
    // number can appear twice.
    for (std::size_t i = 0; i < EmojiGroup::EmojiCount; ++i) numbers.push_back(engine::Random::Range(kEmojiMin, kEmojiMax + 1));
    emoji->Setup(numbers);
    emoji->Show();
}

void DollPKController::HideEmoji() {
    if (EmojiGroup* emoji = Need(_emojiGroup, "emoji group")) emoji->Hide();
}

void DollPKController::SetPose(const std::string& animationName) {
    if (DollAnimator* animator = Need(_dollAnimator, "animator")) animator->SetPose(animationName, true);
    if (DollEffect* effect = Need(_dollEffect, "effects")) effect->Pose();
}

// Plays once, on the body track. Setting it by name does not update the action duration, so its
// length comes from GetDuration with the same name.
void DollPKController::SetAttack(const std::string& animationName) { PlayAnimation(0, animationName, false); }

// Queued rather than set, so the current animation is not cut short.
void DollPKController::Idle() { AddAnimation(AnimationType::Idle, 0, true); }

void DollPKController::Judge() {
    if (engine::GameObject* tag = Need(tagName, "name tag")) tag->SetActive(false);
}

float DollPKController::GetDuration(const std::string& animationName) const {
    const DollAnimator* animator = Need(_dollAnimator, "animator");
    return animator ? animator->GetDuration(animationName) : 0.0f;
}

// Covers only the last Action set by type, and is 0 before the first one.
float DollPKController::GetActionDuration() const {
    const DollAnimator* animator = Need(_dollAnimator, "animator");
    return animator ? animator->currentDuration : 0.0f;
}

void DollPKController::SortingLayerUI() {
    if (MixAndMatchDoll* outfit = Need(_mixAndMatchDoll, "outfit")) outfit->SortingLayerUI();
}

// The walk slows gradually over one second from its present speed, while the animation drops to
// its slow rate at once.
void DollPKController::SlowDown() {
    if (DollMovement* movement = Need(_dollMovement, "movement")) {
        movement->StartMovingValue(movement->_currentSpeed, movement->_freezeSpeed, kPaceDuration);
    }
    if (DollAnimator* animator = Need(_dollAnimator, "animator")) animator->Freeze(true);
}

void DollPKController::SpeedUp() {
    if (DollAnimator* animator = Need(_dollAnimator, "animator")) animator->Freeze(false);
    if (DollMovement* movement = Need(_dollMovement, "movement")) {
        movement->StartMovingValue(movement->_currentSpeed, movement->_moveSpeed, kPaceDuration);
    }
}

// The doll is handed to the action as an argument, so callers capture only the values they need.
void DollPKController::Later(float seconds, std::function<void(DollPKController&)> action) {
    DelayCall::Call(*this, seconds, [this, action = std::move(action)] { action(*this); });
}

void DollPKController::PlaySwitchOutfitEffect() {
    if (DollEffect* effect = Need(_dollEffect, "effects")) effect->SwitchOutFit();
}

void DollPKController::PutOnLater(const std::string& itemSkin, EquipmentType equipmentType) {
    // The name is captured by value because the caller's string may be gone when the delay ends.
    Later(SkinDelay, [itemSkin, equipmentType](DollPKController& doll) {
        if (MixAndMatchDoll* outfit = doll.Need(doll._mixAndMatchDoll, "outfit")) outfit->EquipSkin(itemSkin, equipmentType);
    });
}

void DollPKController::StartCatwalk() {
    ActiveMovement();
    PlayAnimation(AnimationType::Catwalk, 0, true);
}

void DollPKController::Report(const std::string& message) const { engine::Log::Error("[" + TypeName() + "] " + message); }

// OnCreate switched this light off, so it stays dark until this call.
void DollPKController::ShowWinLight() {
    if (engine::GameObject* light = Need(winLight, "winner's light")) light->SetActive(true);
}
