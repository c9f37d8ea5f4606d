/*
 * Draws an image as a flat fill or a named picture, and works out from its place in the tree which
 * placeholder suits it. Draw and HidesTarget both map the rectangle to the target and pass it to
 * Kind, so the two agree on what gets painted. Their answers must stay in step: if HidesTarget
 * claimed cover that Draw doesn't give, whatever was drawn before could be wrongly left out.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::SetPicture(std::string name, Vector2 nativeSize) {
    Change(picture_, std::move(name));
    nativeSize_ = nativeSize;
}

// Clamped so that a drawn width is never negative or wider than the image.
void Image::SetFillAmount(float amount) { Change(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    // Without a picture there is no native size to apply, so the rectangle stays as it is.
    if (!rect || picture_.empty()) return;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, nativeSize_.x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, nativeSize_.y);
}

namespace {

// Longest side of an icon, in the rectangle's own units rather than target pixels.
constexpr float kIconMostSide = 200.0f;
constexpr float kIconMostRatio = 1.7f;
// Share of the target's width and height that a stretched image must reach to be a backdrop.
constexpr float kBackdropLeastShare = 0.8f;

// Another element drawn over this one, so its name would be covered.
bool HoldsGraphics(const GameObject& object) {
    for (const Transform* child : object.GetTransform().Children()) {
        const GameObject& other = child->GetGameObject();
        if (other.ActiveSelf() && other.GetComponent<Graphic>()) return true;
    }
    return false;
}

bool HasLabelChild(const GameObject& object) {
    for (const Transform* child : object.GetTransform().Children()) {
        const Label* label = child->GetGameObject().GetComponent<Label>();
        // An empty or inactive label shows nothing, so it doesn't count.
        if (label && label->IsActiveAndEnabled() && !label->Text().empty()) return true;
    }
    return false;
}

}  // namespace

PictureKind Image::Kind(const UiDrawContext& context, const engine::Rect& area) const {
    const RectTransform* rect = Rect();
    if (!rect) return PictureKind::Plain;
    if (GetComponent<Button>()) {
        // A button with nothing on it becomes a panel, the kind that shows the picture's name.
        return HasLabelChild(GetGameObject()) || HoldsGraphics(GetGameObject()) ? PictureKind::Button : PictureKind::Panel;
    }
    const bool stretched = rect->AnchorMin() == Vector2{0.0f, 0.0f} && rect->AnchorMax() == Vector2{1.0f, 1.0f};
    const RenderContext& target = context.Target();
    // On a 1000x2000 target a stretched image needs at least 800x1600. Stretched anchors alone
    // aren't enough, since the parent may be small.
    if (stretched && area.width >= kBackdropLeastShare * static_cast<float>(target.Width()) &&
        area.height >= kBackdropLeastShare * static_cast<float>(target.Height())) {
        return PictureKind::Backdrop;
    }
    const engine::Rect own = rect->GetRect();
    const float longer = std::max(own.width, own.height), shorter = std::min(own.width, own.height);
    // A 160x100 image has a ratio of 1.6 and is an icon; 180x100 gives 1.8 and is not. The test
    // for a positive shorter side comes first to avoid dividing by zero.
    if (longer <= kIconMostSide && shorter > 0.0f && longer / shorter <= kIconMostRatio) return PictureKind::Icon;
    return HoldsGraphics(GetGameObject()) ? PictureKind::Frame : PictureKind::Panel;
}

bool Image::HidesTarget(const UiDrawContext& context) const {
    const RectTransform* rect = Rect();
    // The tinted alpha is tested, not the image's own, so an opaque image that the context fades
    // doesn't count as hiding.
    if (!rect || !IsActiveAndEnabled() || context.Tinted(color).a < 1.0f) return false;
    // A partly filled image leaves the rest of its width unpainted.
    if (type == Type::Filled && fillAmount_ < 1.0f) return false;
    const engine::Rect area = context.ToTarget(*rect);
    const RenderContext& target = context.Target();
    // The image may reach past the target's edges, but must not fall short of any of them.
    const bool covers = area.x <= 0.0f && area.y <= 0.0f && area.XMax() >= static_cast<float>(target.Width()) &&
                        area.YMax() >= static_cast<float>(target.Height());
    if (!covers) return false;
    // A flat fill or a backdrop's gradient paints every pixel; other placeholders have rounded corners.
    if (picture_.empty()) return !GetComponent<Button>();
    return Kind(context, area) == PictureKind::Backdrop;
}

void Image::Draw(UiDrawContext& context) const {
    const RectTransform* rect = Rect();
    if (!rect) return;
    const engine::Rect area = context.ToTarget(*rect);
    // The fill amount applies to filled images only; a simple one is drawn whole whatever amount
    // is stored.
    const float fill = type == Type::Filled ? fillAmount_ : 1.0f;
    if (picture_.empty() && GetComponent<Button>()) {
        // A button without art still reads as one: a raised face in its colour.
        context.Target().DrawPicture({}, area, context.Tinted(color), fill, PictureKind::Button);
    } else if (picture_.empty()) {
        // The fill shrinks the width and keeps the left edge: 0.25 of a 200 wide area paints its
        // first 50.
        context.Target().FillRect({area.x, area.y, area.width * fill, area.height}, context.Tinted(color));
    } else {
        context.Target().DrawPicture(picture_, area, context.Tinted(color), fill, Kind(context, area));
    }
}

}  // namespace engine
