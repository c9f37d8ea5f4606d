/*
 * Builds, fills and animates one floating comment of the feed. Create makes an inactive object
 * that can serve as a template, CopyUnder builds another from it, SetData fills in the viewer and
 * SetYAndActive starts the animation. After that the object needs no owner, as the end of its rise
 * destroys it.
 */
#include "battle/popups/CommentPrefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

// The comment's row: the avatar on the left, the name above the comment on its right.
constexpr engine::Vector2 kRow{420, 110};

template <typename Part>
Part& AddPart(engine::GameObject& owner, const std::string& name, engine::Vector2 size, engine::Vector2 at) {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject& part = engine.CreateObject<engine::RectTransform>(name, &owner.GetTransform());
    auto& rect = dynamic_cast<engine::RectTransform&>(part.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return part.AddComponent<Part>();
}

engine::Label& AddText(engine::GameObject& owner, const std::string& name, int fontSize, engine::Vector2 at) {
    // The box is 1.6 times the font size high, so 26 gives 41.6 and 30 gives 48.
    auto& label = AddPart<engine::Label>(owner, name, {320, static_cast<float>(fontSize) * 1.6f}, at);
    label.fontSize = fontSize;
    label.alignment = engine::TextAlign::Left;
    label.raycastTarget = false;
    return label;
}

}  // namespace

CommentPrefab& CommentPrefab::Create(engine::Transform& parent, const std::string& name) {
    engine::GameObject& object = engine::Engine::Current().CreateObject<engine::RectTransform>(name, &parent);
    // Hidden before its parts are added, so a half-built or template comment never shows.
    object.SetActive(false);
    object.AddComponent<engine::CanvasGroup>();
    CommentPrefab& comment = object.AddComponent<CommentPrefab>();
    dynamic_cast<engine::RectTransform&>(object.GetTransform()).SetSizeDelta(kRow);
    comment.usernameTMP = AddText(object, "Username", 26, {45, 28});
    comment.commentTMP = AddText(object, "Comment", 30, {45, -20});
    comment.avatar = AddPart<engine::Image>(object, "Avatar", {80, 80}, {-165, 0});
    return comment;
}

// Builds a new object through Create instead of cloning, so only the name, local position and
// scale carry over. A font or size changed on the template itself would not reach its copies.
CommentPrefab& CommentPrefab::CopyUnder(engine::Transform& parent) const {
    CommentPrefab& copy = Create(parent, GetGameObject().Name());
    copy.GetTransform().SetLocalPosition(GetTransform().LocalPosition());
    copy.GetTransform().SetLocalScale(GetTransform().LocalScale());
    return copy;
}

void CommentPrefab::SetData(const CommentData& data) {
    if (usernameTMP) usernameTMP->SetText(data.username);
    if (commentTMP) commentTMP->SetText(data.comment);
    if (avatar) avatar->SetPicture(data.avatar);
}

void CommentPrefab::SetYAndActive(float y) {
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    position.y = y;
    transform.SetLocalPosition(position);
    GetGameObject().SetActive(true);
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        // Started at y -100, the comment climbs 850 units in 5 s, or 170 a second. It starts to
        // fade at y 70 and is fully transparent at y 240, well before the rise ends.
        engine::UiTweens::Fade(*group, 0.0f, FadeDuration)->SetDelay(FadeDelay).SetEase(engine::Ease::Linear);
    }
    // Held weakly because the object may be destroyed by other means before the tween completes.
    engine::WeakRef<engine::GameObject> object{GetGameObject()};
    engine::Tweens::LocalMoveY(transform, RiseY, RiseDuration)
        ->SetEase(engine::Ease::Linear)
        .OnComplete([object] {
            if (object) engine::Destroy(*object.Get());
        });
}
