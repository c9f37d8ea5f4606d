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

template <typename Part>
Part& AddPart(engine::GameObject& owner, const std::string& name) {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject& part = engine.CreateObject<engine::RectTransform>(name, &owner.GetTransform());
    return part.AddComponent<Part>();
}

}  // namespace

CommentPrefab& CommentPrefab::Create(engine::Transform& parent, const std::string& name) {
    engine::GameObject& object = engine::Engine::Current().CreateObject<engine::RectTransform>(name, &parent);
    object.SetActive(false);
    object.AddComponent<engine::CanvasGroup>();
    CommentPrefab& comment = object.AddComponent<CommentPrefab>();
    comment.usernameTMP = AddPart<engine::Label>(object, "Username");
    comment.commentTMP = AddPart<engine::Label>(object, "Comment");
    comment.avatar = AddPart<engine::Image>(object, "Avatar");
    return comment;
}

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
        engine::UiTweens::Fade(*group, 0.0f, FadeDuration)->SetDelay(FadeDelay).SetEase(engine::Ease::Linear);
    }
    engine::WeakRef<engine::GameObject> object{GetGameObject()};
    engine::Tweens::LocalMoveY(transform, RiseY, RiseDuration)
        ->SetEase(engine::Ease::Linear)
        .OnComplete([object] {
            if (object) engine::Destroy(*object.Get());
        });
}
