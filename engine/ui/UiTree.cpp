/*
 * Walks a canvas's active objects and hands each to a visitor with the alpha, raycast and clip
 * state gathered on the way down. Visit takes that state by value, so a change made at one object
 * reaches its descendants but not its siblings. Enter comes before an object's children and Leave
 * after them.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRects.h"

namespace engine {

namespace {
struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

bool HasEnabled(const GameObject& object, bool (*test)(const Component&)) {
    for (const auto& c : object.Components()) {
        if (c->IsEnabled() && test(*c)) return true;
    }
    return false;
}

void Visit(GameObject& object, Inherited inherited, UiTreeVisitor& visitor) {
    if (!object.ActiveSelf()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsEnabled()) continue;
        // Inherited alpha 0.5 and group alpha 0.5 give 0.25; a group that ignores its parents
        // starts again at its own 0.5.
        inherited.alpha = group->ignoreParentGroups ? group->alpha : inherited.alpha * group->alpha;
        inherited.blocksRaycasts = group->blocksRaycasts && (group->ignoreParentGroups || inherited.blocksRaycasts);
    }
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    const bool clips = rect && HasEnabled(object, [](const Component& c) {
                           return dynamic_cast<const RectClip*>(&c) != nullptr;
                       });
    // Built before this object's own clip is applied, so the node carries only the clip from
    // above.
    const UiNode node{object, rect, inherited.alpha, inherited.blocksRaycasts, inherited.clip, clips};
    visitor.Enter(node);
    if (clips) {
        const Rect own = rect->WorldRect();
        const auto narrowed = inherited.clip ? IntersectRects(*inherited.clip, own) : std::optional<Rect>(own);
        // No overlap becomes a zero-size rectangle, because an empty optional would mean
        // unclipped.
        inherited.clip = narrowed ? *narrowed : Rect{own.x, own.y, 0, 0};
    }
    // A copy: a visitor may re-parent objects (a hand moved on top) while the walk goes on.
    const auto children = object.GetTransform().Children();
    for (Transform* child : children) Visit(child->GetGameObject(), inherited, visitor);
    visitor.Leave(node);
}
}  // namespace

void UiTree::Walk(Canvas& canvas, UiTreeVisitor& visitor) {
    // Visit tests each object's own flag only, so inactive ancestors of the canvas are caught
    // here.
    if (!canvas.GetGameObject().ActiveInHierarchy()) return;
    Visit(canvas.GetGameObject(), Inherited{}, visitor);
}

}  // namespace engine
